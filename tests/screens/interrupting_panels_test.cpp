// The panels that interrupt play, in the real play world: the notice, the skip panel and the
// advert offer with their buttons, the yes / no alert box, the introduction and the unlock
// banner.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/application.h"
#include "platform/localization/localization_store.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "screens/screens_game.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_alert_box.h"
#include "ui/panels/panel_intro.h"
#include "ui/panels/panel_notification.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"
#include "ui/screens/ui_pause_menu.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"

namespace brevant {
namespace {

using test::Folder;
using test::ScreensGame;
using test::Shown;

const std::string& English(const std::string& key) {
  return LocalizationStore::Instance().Table("EN")->at(key);
}

struct Game : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(g.StartOn(6)); }
  void TearDown() override {
    GameInput() = InputState();
    Application::ForgetQuit();
    GMLifecycle::blockQuitUntil = 0;
  }
  Folder data, cloud;
  ScreensGame g{data.path(), cloud.path()};
};

using Notice = Game;

TEST_F(Notice, ANewerNoticeTakesThePlaceOfTheOlderAndKeepsItsOwnTime) {
  Panel_Notification& n = *Panel_Notification::inst;
  n.ShowNotification("RESET_PUZZLE", 2, 30);
  g.Seconds(1.5f);
  EXPECT_TRUE(Shown(n.notificationText));
  EXPECT_EQ(n.notificationText->text, English("RESET_PUZZLE"));
  n.ShowNotificationFormat("BONUS_HINTS", 2, {"6"});
  EXPECT_EQ(n.notificationText->text, FormatText(English("BONUS_HINTS|other"), {"6"}));
  EXPECT_EQ(n.notificationText->fontSize, 30);  // a formatted notice keeps the size
  // The first notice's time (2 s, then its fade) is over; the newer one still shows.
  g.Seconds(1.5f);
  EXPECT_TRUE(Shown(n.notificationText));
  EXPECT_TRUE(n.showing());
  // Its own 2 s and fade-out later it has gone.
  g.Seconds(1.6f);
  EXPECT_FALSE(n.showing());
  EXPECT_FALSE(n.root->activeInHierarchy());
}

using OfferPanels = Game;

TEST_F(OfferPanels, TheSkipPanelsButtonPaysForTheSkipWithABreakAndItsCloseButtonGrantsNothing) {
  for (bool go : {false, true}) {
    SCOPED_TRACE(go ? "watch and skip" : "close");
    g.lm().Skip();
    ASSERT_TRUE(g.UntilUiRests());
    Panel_Skip_Intro& panel = *Panel_Skip_Intro::inst;
    ASSERT_TRUE(panel.infoOpen);
    ASSERT_TRUE(Shown(panel.goKey));
    EXPECT_EQ(g.TextOf("SkipTitle"), English("SKIP_TITLE"));
    g.Click(ScreensGame::CentreOf(go ? panel.goKey : panel.closeKey));
    EXPECT_FALSE(panel.infoOpen);
    EXPECT_EQ(g.world->videos().IsShowing(), go);
    if (!go) {
      g.UntilUiRests();
      EXPECT_TRUE(UIContainer::containerStack().empty());
      EXPECT_EQ(g.save().adCountSkip, 0);
      continue;
    }
    ASSERT_TRUE(g.WatchBreak());
    ASSERT_TRUE(g.UntilSkipEnds());
    EXPECT_EQ(g.lm().state, GameState::Over);
    EXPECT_EQ(g.save().adCountSkip, 1);
  }
}

TEST_F(OfferPanels, TheHintOfferGrantsSixOnABreakWatchedThroughAndWaitsForOneWhileNoneIsAvailable) {
  g.world->videos().SetVideosAvailable(false);
  g.save().hints = 0;
  g.lm().Hint();
  ASSERT_TRUE(g.UntilUiRests());
  Panel_BuyUndos& offer = *Panel_BuyUndos::inst;
  ASSERT_TRUE(offer.isOpen);
  EXPECT_EQ(offer.headingText->text, English("OUT OF HINTS"));
  EXPECT_EQ(offer.watchAdHintsLabel->text, English("WATCHAD_NONE"));
  EXPECT_TRUE(offer.watchAdHintsKey->disabled);
  EXPECT_EQ(offer.CurrentKey(), offer.closeKey);  // the keys rest on what can be pressed
  g.Click(ScreensGame::CentreOf(offer.watchAdHintsKey));
  EXPECT_FALSE(g.world->videos().IsShowing());
  // A break becomes available: within a tenth of a second the offer can be taken.
  g.world->videos().SetVideosAvailable(true);
  g.Seconds(0.15f);
  EXPECT_EQ(offer.watchAdHintsLabel->text, English("WATCHAD"));
  EXPECT_FALSE(offer.watchAdHintsKey->disabled);
  g.Click(ScreensGame::CentreOf(offer.watchAdHintsKey));
  ASSERT_TRUE(g.WatchBreak());
  g.UntilUiRests();
  EXPECT_EQ(g.save().hints, Panel_BuyUndos::kRewardHints);
  EXPECT_FALSE(offer.isOpen);
  EXPECT_TRUE(UIContainer::containerStack().empty());
  EXPECT_EQ(g.Notices().back(), "BONUS_HINTS 6");
}

TEST_F(OfferPanels, ClosingTheOfferWhenItIsNotOpenLeavesTheOpenScreenAlone) {
  // The skip panel is open; the offer was never opened. Its close (the hint button's second
  // press, a late answer) must not pop the skip panel.
  g.lm().Skip();
  ASSERT_TRUE(g.UntilUiRests());
  Panel_BuyUndos::inst->Close();
  Panel_BuyUndos::inst->WatchAd_Hints_Complete(true);
  g.UntilUiRests();
  EXPECT_EQ(UIContainer::currentContainer(), Panel_Skip_Intro::inst);
  EXPECT_TRUE(Panel_Skip_Intro::inst->infoOpen);
}

using AlertBox = Game;

TEST_F(AlertBox, AnAnswerIsGivenOnceAndTheBoxClosesEvenWhenItIsAlone) {
  struct Case {
    const char* what;
    bool yes;
    bool byBackKey;
  };
  for (Case c :
       {Case{"yes", true, false}, Case{"no", false, false}, Case{"the back key", false, true}}) {
    SCOPED_TRACE(c.what);
    std::vector<bool> answers;
    Panel_AlertBox& box = *Panel_AlertBox::inst;
    box.OpenAlertBox([&answers](bool yes) { answers.push_back(yes); });
    ASSERT_TRUE(g.UntilUiRests());
    ASSERT_EQ(UIContainer::containerStack().size(), 1u);
    EXPECT_EQ(box.message->text, English("ALERT_RESET"));
    EXPECT_EQ(box.CurrentKey(), box.noKey);  // the safe answer has the keys
    if (c.byBackKey) g.Key(KeyCode::Escape);
    else g.Click(ScreensGame::CentreOf(c.yes ? box.yesKey : box.noKey));
    g.UntilUiRests();
    // A second answer (a double click, the back key after it) changes nothing.
    box.OnClickedYes();
    EXPECT_EQ(answers, std::vector<bool>{c.yes});
    EXPECT_TRUE(UIContainer::containerStack().empty());
    EXPECT_FALSE(box.root->activeInHierarchy());
    EXPECT_FALSE(Application::QuitRequested());
  }
}

TEST(Introduction, CannotBeLeftBeforeItsLastLineAndAPressThenBeginsPlay) {
  Folder data, cloud;
  ScreensGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.RunUntil([&] { return g.lm().state == GameState::Prepare; }));
  ASSERT_TRUE(g.Play("tap", false));
  ASSERT_TRUE(g.RunUntil([&] { return g.lm().state == GameState::Intro; }, 10));
  Panel_Intro& intro = *Panel_Intro::inst;
  // A press held through the first lines does nothing.
  g.FrameWith(InputEvent::PointerDown({270, 480}));
  g.Seconds(4);
  EXPECT_EQ(g.lm().state, GameState::Intro);
  EXPECT_TRUE(Shown(intro.canvasMessages[0]));
  EXPECT_FALSE(Shown(intro.canvasMessages[3]));
  g.FrameWith(InputEvent::PointerUp({270, 480}));
  ASSERT_TRUE(g.RunUntil([&] { return intro.waitingForHold(); }, 60 * 12));
  for (CanvasGroup* line : intro.canvasMessages) EXPECT_FLOAT_EQ(line->alpha, 1);
  EXPECT_TRUE(g.save().showIntro);
  g.Key(KeyCode::Space);
  EXPECT_FALSE(g.save().showIntro);
  ASSERT_TRUE(g.RunUntil([&] { return g.lm().state == GameState::Playing; }, 60 * 5));
  EXPECT_FALSE(intro.root->activeInHierarchy());
  GameInput() = InputState();
}

using UnlockBanner = Game;

TEST_F(UnlockBanner, RisesAndIgnoresAReleaseInItsFirstSecondThenFallsOnOne) {
  Panel_Unlocking& banner = *Panel_Unlocking::inst;
  banner.ShowUnlockTheme();
  g.Seconds(0.5f);
  g.Click({270, 700});
  EXPECT_TRUE(banner.isShwowingThemes);
  g.Seconds(1);
  EXPECT_FLOAT_EQ(banner.rootUnlockThemes->anchoredPosition.y, banner.ShownY());
  EXPECT_TRUE(Shown(banner.rootUnlockThemes));
  // It rests clear of the palette strip (the bottom 22 % of the window) and of the menus' row.
  const Rect shown = banner.rootUnlockThemes->ScreenRect();
  EXPECT_GT(shown.y, 0.22f * static_cast<float>(Camera::screenHeight()));
  int buttons = 0;
  for (GameObject* o : g.scene().Objects())
    if (o->name == "SettingsButton" || o->name == "ThemesButton") {
      ++buttons;
      EXPECT_GE(shown.y, o->GetComponent<RectTransform>()->ScreenRect().yMax()) << o->name;
    }
  EXPECT_EQ(buttons, 2);
  EXPECT_EQ(g.TextOf("UnlockThemesHeadline"), English("UNLOCK_THEMES"));
  g.Click({270, 700});
  EXPECT_FALSE(banner.isShowing());
  g.Seconds(1.1f);
  EXPECT_FALSE(banner.root->activeInHierarchy());
  EXPECT_FLOAT_EQ(banner.rootUnlockThemes->anchoredPosition.y, Panel_Unlocking::kHiddenY);
}

TEST_F(UnlockBanner, EscapeClosesItAtOnceAndDoesNotOpenThePauseMenu) {
  Panel_Unlocking& banner = *Panel_Unlocking::inst;
  banner.ShowUnlockDaily();
  g.Seconds(0.3f);  // within the first second, when a release is still ignored
  g.Key(KeyCode::Escape);
  EXPECT_FALSE(banner.isShowing());
  ASSERT_TRUE(UIPauseMenu::inst);
  EXPECT_FALSE(UIPauseMenu::inst->open());
  // With the banner gone, Escape pauses as ever.
  g.Seconds(1.2f);
  g.Key(KeyCode::Escape);
  EXPECT_TRUE(UIPauseMenu::inst->open());
}

}  // namespace
}  // namespace brevant
