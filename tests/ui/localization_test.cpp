// Localisation: the formatter, lookups and their conventions, the language switch and its
// event, the start-up language from the last choice or the device, and labels that follow it.
#include <gtest/gtest.h>

#include "flow/lm.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "ui/localization_fixture.h"
#include "ui/text/localization_label.h"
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
  LMLocalization::onChangedLanguage.Add(&events, [&] { ++events; });

  lm->SwitchLanguage(LanguageCode::JA);  // the saved language, applied at load: no event
  EXPECT_EQ(events, 0);
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "戻す");
  EXPECT_EQ(save.opt_launguage, 109);
  EXPECT_EQ(Preferences::Default().GetString("LastLang"), "JA");
  EXPECT_EQ(lm->currentFont, cjk);  // the later of two entries for a language wins
  EXPECT_EQ(lm->currentFontSizeOffset, 2);
  EXPECT_EQ(Font::Default(), cjk);

  lm->SwitchLanguage(LanguageCode::FR);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "Annuler");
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
  EXPECT_EQ(reread.GetString("LastLang"), "NL");
}

TEST(LanguageSwitch, NothingChosenKeepsTheStartUpLanguageForNextTimeToo) {
  LocalizationFixture f(false);
  ScopedEnv lang("LANG", "fr_FR.UTF-8");
  f.UseStore();
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  lm->SwitchLanguage(static_cast<LanguageCode>(-1));  // a save with no choice yet
  EXPECT_EQ(LM::GetLocalizedStringRaw("UNDO"), "Annuler");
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
  lm->SwitchLanguage(LanguageCode::EN);
  GameObject* o = scene.CreateObject("Label");
  auto* rect = o->AddComponent<RectTransform>();
  rect->anchoredPosition = {5, 33};
  auto* text = o->AddComponent<Text>();
  o->SetActive(false);
  auto* label = o->AddComponent<LocalizationLabel_Format>();
  label->targetLabel = text;
  label->stringID = "HOLE";
  label->arguments = {"3", "10000"};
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
  EXPECT_EQ(text->text, "ホール 3 / 10000");
  o->SetActive(true);
  EXPECT_EQ(text->text, "Trou 3 sur 10000");
}

}  // namespace
}  // namespace brevant
