// Localisation: the formatter, lookups and their conventions, the language switch and its
// event, the start-up language from the last choice or the device, and labels that follow it.
#include <gtest/gtest.h>

#include "flow/lm.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "ui/localization_fixture.h"
#include "ui/text/localization_label.h"
#include "ui/text/plural_rules.h"
#include "ui/text/text_format.h"

namespace brevant {
namespace {

using test::LocalizationFixture;
using test::ScopedEnv;

TEST(TextFormat, FillsPlaceholdersAndKeepsWhatHasNoArgument) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* out;
  };
  const Case cases[] = {
      {"Hole {0} of {1}", {"10000", "20"}, "Hole 10000 of 20"},  // zeros in a value stay
      {"{1} then {0}", {"a", "b"}, "b then a"},
      {"Hole {0} of {1}", {"7"}, "Hole 7 of {1}"},  // missing argument: left as written
      {"{0}{0}", {}, "{0}{0}"},
      {"{{0}} is {0}", {"x"}, "{0} is x"},
      {"{0:N0} pts", {"1200"}, "1200 pts"},
      {"open { brace, {x}, {-1} and }", {"a"}, "open { brace, {x}, {-1} and }"},
      {"{12}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, "twelve"},
      {"", {"a"}, ""},
      {"{0", {"a"}, "{0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, c.args), c.out) << c.format;
  EXPECT_EQ(Format("Hole {0}: {1}%", 10000, "50"), "Hole 10000: 50%");
}

TEST(TextFormat, OnlyADigitTripleStandingAloneIsAPlaceholder) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"Hole 000 of 111", "Hole {0} of {1}"},
      {"000", "{0}"},
      {"222!", "{2}!"},
      {"Reach hole 10000", "Reach hole 10000"},
      {"1000 holes", "1000 holes"},
      {"0000", "0000"},
      {"x111y", "x{1}y"},
      {"3331112", "3331112"},
      {"000 and 1000", "{0} and 1000"},
      {"no digits", "no digits"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertDigitPlaceholders(c.in), c.out) << c.in;
}

TEST(Lookup, TablesConventionsAndMissingKeys) {
  LocalizationFixture f;
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "Undo");
  EXPECT_EQ(LM::GetLocalizedStringRaw("OLD"), "Hole {0} of {1}");
  EXPECT_EQ(LM::GetLocalizedStringRaw("ROUND"), "Reach hole 10000");
  EXPECT_EQ(FormatText(LM::GetLocalizedStringRaw("HOLE"), {"10000", "3"}), "Hole 10000 of 3");
  EXPECT_EQ(LM::GetLocalizedStringRaw("TWO"), "Tap\nto undo");
  EXPECT_EQ(LM::GetLocalizedStringRaw("ESC"), "Tom & Jerry <3>");
  EXPECT_EQ(LM::GetLocalizedStringRaw("NOPE"), "#!#NOPE#!#");
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  // Words coloured, the inserted value left in the label's own colour.
  EXPECT_EQ(lm->GetLocalizedStringColour("STREAK", "ff0000", nullptr),
            "<color=#ff0000>Beat </color>{0}<color=#ff0000> days</color>");
  EXPECT_EQ(lm->GetLocalizedStringColour("TWO", "00ff00", nullptr),
            "<color=#00ff00>Tap\nto undo</color>");
}

TEST(PluralRules, EachLanguageCountsInItsOwnCategories) {
  using P = PluralCategory;
  struct Case {
    const char* language;
    long long count;
    P category;
  };
  const Case cases[] = {
      {"EN", 0, P::Other},
      {"EN", 1, P::One},
      {"EN", 2, P::Other},
      {"DE", 21, P::Other},
      {"FR", 0, P::One},
      {"FR", 1, P::One},
      {"FR", 2, P::Other},
      {"PT_BR", 0, P::One},
      {"JA", 1, P::Other},
      {"ZH_TW", 2, P::Other},
      // Russian by the last digits: 1, 21, 101 one; 2-4, 22-24 few; 5-20, 11-14, 25 many.
      {"RU", 1, P::One},
      {"RU", 21, P::One},
      {"RU", 101, P::One},
      {"RU", 11, P::Many},
      {"RU", 2, P::Few},
      {"RU", 24, P::Few},
      {"RU", 12, P::Many},
      {"RU", 14, P::Many},
      {"RU", 5, P::Many},
      {"RU", 0, P::Many},
      {"RU", 111, P::Many},
      // Arabic: 0, 1, 2 their own; 3-10 few and 11-99 many by the last two digits; 100 other.
      {"AR", 0, P::Zero},
      {"AR", 1, P::One},
      {"AR", 2, P::Two},
      {"AR", 3, P::Few},
      {"AR", 10, P::Few},
      {"AR", 103, P::Few},
      {"AR", 11, P::Many},
      {"AR", 99, P::Many},
      {"AR", 100, P::Other},
      {"AR", 102, P::Other},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PluralCategoryOf(c.language, c.count), c.category)
        << c.language << ' ' << c.count << " gives "
        << PluralCategoryName(PluralCategoryOf(c.language, c.count));
  // Every category a count may give is one the language lists, and the list is what counts give.
  for (const char* language : {"EN", "FR", "JA", "RU", "AR"}) {
    std::vector<P> given;
    for (long long n = 0; n <= 300; ++n) {
      P p = PluralCategoryOf(language, n);
      if (std::find(given.begin(), given.end(), p) == given.end()) given.push_back(p);
    }
    std::vector<P> listed = PluralCategoriesOf(language);
    for (P p : given)
      EXPECT_NE(std::find(listed.begin(), listed.end(), p), listed.end()) << language;
    // Russian lists "other" for fractions, which no whole count reaches.
    EXPECT_EQ(given.size() + (std::string(language) == "RU" ? 1 : 0), listed.size()) << language;
  }
}

TEST(Lookup, ACountTakesItsLanguagesPluralFormAndNothingIsAppended) {
  LocalizationFixture f(true,
                        {{"EN",
                          "DAYS|one = {0} day\\in a row\nDAYS|other = {0} days in a row\n"
                          "BONUS|one = +{0} for {1} piece\nBONUS|other = +{0} for {1} pieces\n"
                          "PLAIN = Day {0}\n"},
                         {"RU",
                          "DAYS|one = {0} день\nDAYS|few = {0} дня\nDAYS|many = {0} дней\n"
                          "DAYS|other = {0} дня\n"},
                         {"JA", "DAYS = {0} 日連続\nBONUS = ピース {1} 個でヒント +{0}\n"}});
  EXPECT_EQ(LM::GetLocalizedFormat("DAYS", {"1"}), "1 day\nin a row");
  EXPECT_EQ(LM::GetLocalizedFormat("DAYS", {"5"}), "5 days in a row");
  // The first whole number chooses; a date before it does not count.
  EXPECT_EQ(LM::GetLocalizedFormat("BONUS", {"1", "1"}), "+1 for 1 piece");
  EXPECT_EQ(LM::GetLocalizedFormat("BONUS", {"2", "2"}), "+2 for 2 pieces");
  EXPECT_EQ(LM::GetLocalizedFormat("PLAIN", {"3"}), "Day 3") << "a text with one form";
  EXPECT_EQ(LM::GetLocalizedStringRaw("DAYS"), "{0} days in a row") << "no count: the other form";
  EXPECT_EQ(LM::GetLocalizedFormat("NOPE", {"3"}), "#!#NOPE#!#");
  ASSERT_TRUE(LocalizationStore::Instance().SwitchTo("RU"));
  EXPECT_EQ(LM::GetLocalizedFormat("DAYS", {"21"}), "21 день");
  EXPECT_EQ(LM::GetLocalizedFormat("DAYS", {"3"}), "3 дня");
  EXPECT_EQ(LM::GetLocalizedFormat("DAYS", {"11"}), "11 дней");
  ASSERT_TRUE(LocalizationStore::Instance().SwitchTo("JA"));
  EXPECT_EQ(LM::GetLocalizedFormat("DAYS", {"2"}), "2 日連続");
  EXPECT_EQ(LM::GetLocalizedFormat("BONUS", {"2", "2"}), "ピース 2 個でヒント +2");
}

TEST(LanguageSwitch, TheFirstSwitchIsSilentLaterOnesRefreshAndEveryOneIsRemembered) {
  LocalizationFixture f;
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  SaveData save;
  lm->saveData = &save;
  auto latin = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  auto cjk = Font::Load("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  auto other = Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  lm->defaultFont = {LanguageCode::EN, latin, 0};
  lm->overrideFonts = {{LanguageCode::JA, other, 1}, {LanguageCode::JA, cjk, 2}};
  int events = 0;
  // The address of the counter is the listener's key. The event outlives this test, so Remove must
  // be called with the same address before the counter goes out of scope.
  LMLocalization::onChangedLanguage.Add(&events, [&] { ++events; });

  lm->SwitchLanguage(LanguageCode::JA);  // the saved language, applied at load: no event
  EXPECT_EQ(events, 0);
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "戻す");
  // The save keeps the language as the enum's integer, while the preferences keep its name.
  EXPECT_EQ(save.opt_launguage, 109);
  EXPECT_EQ(Preferences::Default().GetString("LastLang"), "JA");
  EXPECT_EQ(lm->currentFont, cjk);  // the later of two entries for a language wins
  EXPECT_EQ(lm->currentFontSizeOffset, 2);
  // The switch also replaces the font that Font::Default() hands out, not just the manager's own.
  EXPECT_EQ(Font::Default(), cjk);

  lm->SwitchLanguage(LanguageCode::FR);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "Annuler");
  // French has no entry in overrideFonts, so the default font returns.
  EXPECT_EQ(lm->currentFont, latin);
  EXPECT_EQ(save.opt_launguage, 82);
  // A language without a table: the texts stay, the request is remembered, labels still hear.
  lm->SwitchLanguage(LanguageCode::NL);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "Annuler");
  EXPECT_EQ(Preferences::Default().GetString("LastLang"), "NL");
  EXPECT_EQ(save.opt_launguage, static_cast<int>(LanguageCode::NL));
  LMLocalization::onChangedLanguage.Remove(&events);
  // The preference file on disk says so too.
  Preferences reread(f.data / "prefs.json");
  // A second Preferences object reads the file afresh, so this fails if the switch only changed
  // the value in memory.
  EXPECT_EQ(reread.GetString("LastLang"), "NL");
}

TEST(LanguageSwitch, NothingChosenKeepsTheStartUpLanguageForNextTimeToo) {
  // The store picks its language while it initialises, so its start is held back until LANG is
  // set.
  LocalizationFixture f(false);
  ScopedEnv lang("LANG", "fr_FR.UTF-8");
  f.UseStore();
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  lm->SwitchLanguage(static_cast<LanguageCode>(-1));  // a save with no choice yet
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "Annuler");
  // The value is stored as its number because it matches no language, and the texts stay in the
  // French taken from the device.
  EXPECT_EQ(Preferences::Default().GetString("LastLang"), "-1");
}

TEST(StartUpLanguage, TheLastChoiceThenTheDeviceThenEnglish) {
  struct Case {
    const char* what;
    const char* lastLang;  // null: none stored
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"last choice", "FR", nullptr, nullptr, "ja_JP.UTF-8", "FR"},
      {"last choice without a table", "DE", nullptr, nullptr, "ja_JP.UTF-8", "JA"},
      {"device, LANG", nullptr, nullptr, nullptr, "ja_JP.UTF-8", "JA"},
      {"device, region without a table", nullptr, nullptr, nullptr, "fr_CA.UTF-8", "FR"},
      {"LC_MESSAGES before LANG", nullptr, nullptr, "fr_FR", "ja_JP", "FR"},
      {"LC_ALL before both", nullptr, "ja_JP.UTF-8", "fr_FR", "fr_FR", "JA"},
      {"no table for the device", nullptr, nullptr, nullptr, "de_DE.UTF-8", "EN"},
      {"C locale", nullptr, nullptr, nullptr, "C", "EN"},
      {"nothing set", nullptr, nullptr, nullptr, nullptr, "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalizationFixture f(false);
    if (c.lastLang) {
      Preferences::Default().SetString("LastLang", c.lastLang);
      Preferences::Default().Save();
    }
    ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
    LocalizationStore& store = f.UseStore();
    EXPECT_EQ(store.current(), c.expected);
    EXPECT_EQ(Preferences::Default().GetString("LastLang"),
              c.lastLang && std::string(c.lastLang) == "FR" ? "FR" : c.expected);
  }
  // Chinese follows the region's script.
  struct Zh {
    const char* lang;
    const char* code;
  };
  for (Zh z : {Zh{"zh_TW.UTF-8", "ZH_TW"}, Zh{"zh_HK", "ZH_TW"}, Zh{"zh_CN.UTF-8", "ZH_CN"},
               Zh{"zh_SG", "ZH_CN"}, Zh{"pt_BR.UTF-8", "PT_BR"}}) {
    ScopedEnv lang("LANG", z.lang);
    EXPECT_EQ(LocalizationStore::DeviceLanguages().front(), z.code) << z.lang;
  }
}

TEST(LocalizationLabels, ALabelFollowsTheLanguageWithItsOwnSizeAndHeight) {
  LocalizationFixture f;
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  // A manager's first switch raises no event. Using it up here lets the switch to Japanese below
  // reach the label.
  lm->SwitchLanguage(LanguageCode::EN);
  GameObject* o = scene.CreateObject("Label");
  auto* rect = o->AddComponent<RectTransform>();
  rect->anchoredPosition = {5, 33};
  auto* text = o->AddComponent<Text>();
  // The object is inactive while the label is added and filled in, so the label isn't enabled
  // before its target, key and settings are in place.
  o->SetActive(false);
  auto* label = o->AddComponent<LocalizationLabel_Format>();
  label->targetLabel = text;
  label->stringID = "HOLE";
  label->arguments = {"3", "10000"};
  // The values are the language, the height, the font size and the line spacing.
  label->defaultLabelSettings = {LanguageCode::EN, 0, 30, 1};
  label->overrideSettings = {{LanguageCode::JA, 12, 24, 1.2f}};
  o->SetActive(true);  // enabled: subscribed and shown at once
  EXPECT_EQ(text->text, "Hole 3 of 10000");
  EXPECT_EQ(text->fontSize, 30);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 0);  // no override, default height 0: moved to 0
  EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 5);
  lm->SwitchLanguage(LanguageCode::JA);
  EXPECT_EQ(text->text, "ホール 3 / 10000");
  EXPECT_EQ(text->fontSize, 24);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 12);
  EXPECT_FLOAT_EQ(text->lineSpacing, 1.2f);
  o->SetActive(false);  // disabled: it stops listening
  lm->SwitchLanguage(LanguageCode::FR);
  // The store is already French, but the label missed the event and keeps its Japanese text.
  EXPECT_EQ(text->text, "ホール 3 / 10000");
  o->SetActive(true);
  // Enabling looks the text up again, so a label that was off during a switch catches up without
  // another event.
  EXPECT_EQ(text->text, "Trou 3 sur 10000");
}

}  // namespace
}  // namespace brevant
