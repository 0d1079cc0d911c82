// Every text of the screens around a hole, in every language: inside its box, every letter in a
// font, and Arabic laid out right to left.
#include <gtest/gtest.h>

#include "platform/localization/localization_store.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_shaper.h"
#include "screens/screens_game.h"
#include "ui/panels/panel_notification.h"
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
  const std::vector<std::string> languages = {"EN",    "FR",    "DE", "IT", "ES", "PT",
                                              "ZH_TW", "ZH_CN", "JA", "KO", "RU", "AR"};
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    g.lm().SwitchLanguage(*LanguageFromName(language));
    ASSERT_EQ(LocalizationStore::Instance().current(), language);
    // The texts the screens fill themselves, at their longest.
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

}  // namespace
}  // namespace brevant
