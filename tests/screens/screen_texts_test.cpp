// Every text of the screens around a hole, in every language: inside its box, every letter in a
// font, and Arabic laid out right to left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/localization/localization_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_shaper.h"
#include "puzzle/hole.h"
#include "screens/screens_game.h"
#include "ui/panels/panel_notification.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"
#include "ui/screens/ui_game_over.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/screens/ui_pause_menu.h"
#include "ui/text/language_code.h"

namespace brevant {
namespace {

using test::Folder;
using test::ScreensGame;

const std::vector<std::string> kLanguages = {"EN",    "FR",    "DE", "IT", "ES", "PT",
                                             "ZH_TW", "ZH_CN", "JA", "KO", "RU", "AR"};

// Every screen shown at once, so every label is laid out (the pause menu with its Settings), with
// the texts the screens fill themselves at their longest.
void ShowEveryScreen(ScreensGame& g) {
  GameObject* canvas = g.scene().Find("ScreensCanvas");
  UINextHole::inst->isOpen = false;
  UINextHole::inst->Open();
  UINextHole::inst->PopulateBonusText("bonus");
  Panel_Notification::inst->ShowNotification("MANY_UNDO_LONG", 4, 24);
  Panel_BuyUndos::inst->ShowToBuyHint();
  UIGameOver::inst->Show(true, false);
  for (GameObject* root :
       {UINextHole::inst->root, Panel_Skip_Intro::inst->root, Panel_BuyUndos::inst->root,
        UIPauseMenu::inst->root, UIPauseMenu::inst->settingsButton})
    root->SetActive(true);
  for (Transform* t : canvas->transform().children()) t->gameObject().SetActive(true);
  for (const char* name : {"IntroRoot", "UnlockingRoot", "UnlockDaily", "UnlockThemes",
                           "NotificationRoot", "NextSkip"})
    g.scene().Find(name)->SetActive(true);
}

// Whether `text` is `pattern` with each "{n}" standing for any run of characters.
bool FitsPattern(const std::string& text, const std::string& pattern) {
  std::vector<std::string> pieces{""};
  for (size_t i = 0; i < pattern.size(); ++i) {
    const size_t close = pattern.find('}', i);
    if (pattern[i] == '{' && close != std::string::npos && close > i + 1 &&
        pattern.find_first_not_of("0123456789", i + 1) == close) {
      pieces.emplace_back();
      i = close;
    } else {
      pieces.back() += pattern[i];
    }
  }
  if (pieces.size() == 1) return text == pattern;
  if (text.compare(0, pieces.front().size(), pieces.front()) != 0) return false;
  size_t at = pieces.front().size();
  for (size_t p = 1; p + 1 < pieces.size(); ++p) {
    at = text.find(pieces[p], at);
    if (at == std::string::npos) return false;
    at += pieces[p].size();
  }
  const std::string& last = pieces.back();
  return text.size() >= at + last.size() &&
         text.compare(text.size() - last.size(), last.size(), last) == 0;
}

// A text with nothing to translate: digits, signs and pictures (arrows, a flag, a gear).
bool HasWords(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    char32_t cp = c;
    size_t len = 1;
    if (c >= 0xF0) cp = c & 0x07, len = 4;
    else if (c >= 0xE0) cp = c & 0x0F, len = 3;
    else if (c >= 0xC0) cp = c & 0x1F, len = 2;
    for (size_t k = 1; k < len && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += len;
    const bool digit = (cp >= 0x660 && cp <= 0x669) || (cp >= 0x6F0 && cp <= 0x6F9);
    const bool letter = (cp < 0x80 && std::isalpha(static_cast<int>(cp))) ||
                        (cp >= 0xC0 && cp < 0x2000 && cp != 0xD7 && !digit) ||
                        (cp >= 0x3040 && cp < 0xFFF0);
    if (letter) return true;
  }
  return false;
}

// The texts on show in `scene` (object name and text) that are not from `table`: a table's
// text, or one with its "{n}" filled in, or a text of several lines each from it; a text with no
// words (digits, signs) needs none. `shown` counts the texts with words.
std::vector<std::string> TextsNotFromTable(const Scene& scene,
                                           const std::map<std::string, std::string>& table,
                                           int& shown) {
  auto fromTable = [&](const std::string& line) {
    // The game's name is its wordmark, the same in every language.
    if (!HasWords(line) || line == "BREVANT") return true;
    for (const auto& [key, written] : table) {
      // A backslash in a table is a line break.
      std::string pattern = written;
      std::replace(pattern.begin(), pattern.end(), '\\', '\n');
      if (FitsPattern(line, pattern)) return true;
    }
    return false;
  };
  std::vector<std::string> stray;
  shown = 0;
  for (const Text* text : scene.FindComponents<Text>()) {
    if (!text->gameObject().activeInHierarchy() || !HasWords(text->text)) continue;
    ++shown;
    std::vector<std::string> lines;
    std::istringstream in(text->text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (!fromTable(text->text) && !std::all_of(lines.begin(), lines.end(), fromTable))
      stray.push_back(text->gameObject().name + ": \"" + text->text + "\"");
  }
  return stray;
}

TEST(ScreenTexts, EveryTextOfEveryScreenInEveryLanguageFitsItsBoxWithNoMissingGlyphs) {
  Folder data, cloud;
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(12));
  GameObject* canvas = g.scene().Find("ScreensCanvas");
  GameObject* pause = g.scene().Find("PauseCanvas");
  ASSERT_TRUE(canvas && pause);
  // Every screen shown at once, so every label is laid out (the pause menu with its Settings).
  UIPauseMenu::inst->openSettings = [] {};
  // The language is the process's: the tests after this one speak English again.
  struct BackToEnglish {
    LM& lm;
    ~BackToEnglish() { lm.SwitchLanguage(LanguageCode::EN); }
  } backToEnglish{g.lm()};
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    g.lm().SwitchLanguage(*LanguageFromName(language));
    ASSERT_EQ(LocalizationStore::Instance().current(), language);
    ShowEveryScreen(g);
    int texts = 0;
    for (GameObject* root : {canvas, pause})
      for (const Text* text : root->GetComponentsInChildren<Text>()) {
        if (text->text.empty() || !text->gameObject().activeInHierarchy()) continue;
        ++texts;
        const ShapedText shaped =
            ShapeText(text->text, StyleOf(*text, static_cast<float>(text->fontSize)),
                      text->gameObject().GetComponent<RectTransform>()->CanvasRect());
        const std::string what = text->gameObject().name + ": " + text->text;
        EXPECT_FALSE(shaped.overflows) << what;
        EXPECT_FALSE(shaped.missingGlyphs) << what;
        if (language == "AR" && text->gameObject().name == "SkipGoButtonLabel") {
          EXPECT_TRUE(shaped.rightToLeft);
        }
      }
    EXPECT_GE(texts, 30);
  }
}

// Every text on every screen, in every language, comes from that language's string table: a
// table's text, or one with its "{n}" filled in; a text with no words (digits, signs) needs none.
// The screens are the ones a player meets around a hole, with the HUD, the prompts and the cards.
TEST(ScreenTexts, EveryTextOnEveryScreenComesFromTheLanguagesOwnTable) {
  Folder data, cloud;
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(12));
  UIPauseMenu::inst->openSettings = [] {};
  struct BackToEnglish {
    LM& lm;
    ~BackToEnglish() { lm.SwitchLanguage(LanguageCode::EN); }
  } backToEnglish{g.lm()};
  const LocalizationStore& store = LocalizationStore::Instance();
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    g.lm().SwitchLanguage(*LanguageFromName(language));
    ASSERT_EQ(store.current(), language);
    const std::map<std::string, std::string>* table = store.Table(language);
    ASSERT_TRUE(table);
    ShowEveryScreen(g);
    // The tutorial's prompts and notes, over the start tile.
    Panel_Tutorial& tutorial = *Panel_Tutorial::inst;
    Transform* start = g.lm().currentHole->startPosition;
    tutorial.ShowTutoral_Hole1_Start(true, start);
    tutorial.ShowTutoral_Hole1_Next(true, start);
    tutorial.ShowTutoral_Hole1_End(true, start);
    tutorial.ShowTutoral_Hole2_Start(true, start);
    tutorial.ShowTutoral_Hole2_End(true, start);
    tutorial.ShowTutorial_Relax(true, start);
    tutorial.ShowTutoral_Easy(true);
    tutorial.ShowEndNeedsAFace(start);
    g.RunUntil([] { return false; }, 40);
    // The menus, the daily's screens and the share card, every panel of theirs at once.
    for (const char* name : {"MenuCanvas", "DailyCanvas", "ShareCanvas"})
      if (GameObject* c = g.scene().Find(name))
        for (Transform* t : c->transform().children()) t->gameObject().SetActive(true);
    g.RunUntil([] { return false; }, 2);
    int texts = 0;
    for (const std::string& stray : TextsNotFromTable(g.scene(), *table, texts))
      ADD_FAILURE() << stray << " is not in the " << language << " table";
    // The check can fail: an English text on a screen in another language is caught.
    if (language == "JA") {
      Text* logo = g.scene().Find("LogoText")->GetComponent<Text>();
      ASSERT_TRUE(logo->gameObject().activeInHierarchy());
      const std::string kept = logo->text;
      logo->text = store.Table("EN")->at("TAP_TO_BEGIN");
      EXPECT_EQ(TextsNotFromTable(g.scene(), *table, texts).size(), 1u);
      logo->text = kept;
    }
    EXPECT_GE(texts, 30);
  }
}

}  // namespace
}  // namespace brevant
