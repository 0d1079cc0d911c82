// Every text of the menus, in every language: inside its box, every letter in a font, and the
// right-to-left one laid out right to left.
#include <gtest/gtest.h>

#include "menus_world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_shaper.h"
#include "ui/menus/panel_leaderboard.h"
#include "ui/widgets/slide_ui.h"

namespace brevant {
namespace {

using test::MenusWorld;

TEST(MenuTexts, EveryTextOfEveryMenuInEveryLanguageFitsItsBoxWithNoMissingGlyphs) {
  MenusWorld w;
  w.Start(12);
  Panel_Settings& s = w.settings();
  Panel_Themes& t = w.themes();
  // Every page and card open at once, so every label is laid out.
  for (GameObject* o : {s.root, t.root, Panel_Leaderboard::inst->root, s.googlePlay_options})
    o->SetActive(true);
  for (SlideUI* page : {s.languagePage, s.creditsPage, s.resetPage})
    page->gameObject().SetActive(true);
  // The cards and pages, and the row of buttons on its own canvas under the screens.
  GameObject& canvas = w.Object("MenuCanvas");
  GameObject& rowCanvas = w.Object("MenuRowCanvas");
  const std::vector<std::string> languages = {"EN",    "FR",    "DE", "IT", "ES", "PT",
                                              "ZH_TW", "ZH_CN", "JA", "KO", "RU", "AR"};
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    w.lm().SwitchLanguage(*LanguageFromName(language));
    ASSERT_EQ(LocalizationStore::Instance().current(), language);
    // The texts the menus fill themselves, in both of their states.
    for (bool flip : {false, true}) {
      w.save().opt_converveBattery = flip;
      w.save().notification_asked = w.save().notification_accepted = w.save().opt_notifications =
          flip;
      w.save().musicVol = flip ? 0 : 1;
      s.RefreshTexts();
      t.SetColours();
      int texts = 0;
      std::vector<Text*> all = canvas.GetComponentsInChildren<Text>();
      for (Text* text : rowCanvas.GetComponentsInChildren<Text>()) all.push_back(text);
      for (const Text* text : all) {
        if (text->text.empty() || !text->gameObject().activeInHierarchy()) continue;
        ++texts;
        const ShapedText shaped =
            ShapeText(text->text, StyleOf(*text, static_cast<float>(text->fontSize)),
                      text->gameObject().GetComponent<RectTransform>()->CanvasRect());
        const std::string what = text->gameObject().name + ": " + text->text;
        EXPECT_FALSE(shaped.overflows) << what;
        EXPECT_FALSE(shaped.missingGlyphs) << what;
        if (language == "AR" && text == s.musicText) {
          EXPECT_TRUE(shaped.rightToLeft);
        }
      }
      EXPECT_GE(texts, 40);
    }
  }
}

}  // namespace
}  // namespace brevant
