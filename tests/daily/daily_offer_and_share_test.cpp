// The daily around its screens in the headless game: the unlock banner the first time the daily is
// offered (and never again), the settings' row stepping aside for the daily's introduction, and
// the daily overlay's share button sharing the daily's own recorded finish.
#include <gtest/gtest.h>

#include "capture/panel_share_prompt.h"
#include "daily_game.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/sm.h"
#include "ui/menus/panel_settings.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/screens/panel_daily_intro.h"
#include "ui/screens/ui_daily_hole.h"

namespace brevant {
namespace {

using test::DailyGame;

TEST(DailyOffer, TheUnlockBannerAnnouncesTheDailyTheFirstTimeItIsOfferedAndNeverAgain) {
  const struct {
    const char* what;
    int hole;
    bool playedDaily;  // the record has been in daily play before
    bool announced, unlocked;
  } cases[] = {{"hole 6: the daily is not offered yet", 6, false, false, false},
               {"hole 8: the daily's first offer", 8, false, true, true},
               {"hole 8, the daily played before: nothing new to announce", 8, true, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DailyGame d;
    SaveData record = test::RecordOnHole(c.hole);
    record.firstDaily = !c.playedDaily;
    test::PutSave(d.data.path(), record);
    d.Launch();
    ASSERT_TRUE(d.g().StartPlaying());
    EXPECT_EQ(SM::inst->CountPlayed(SFXType::NEW_UNLOCK_DAILY), c.announced ? 1 : 0);
    EXPECT_EQ(d.save().unlockedDaily, c.unlocked);
    if (c.announced) {
      // The press that began play came within its first second: the banner stays until a
      // release at least a second after it rose.
      ASSERT_TRUE(Panel_Unlocking::inst->isShowingDaily);
      d.g().Seconds(1.2f);
      ASSERT_TRUE(d.g().Play("tap"));
      EXPECT_FALSE(Panel_Unlocking::inst->isShowing());
    }
    // The next start, from the saved record, announces nothing.
    d.Launch();
    ASSERT_TRUE(d.g().StartPlaying());
    EXPECT_EQ(SM::inst->CountPlayed(SFXType::NEW_UNLOCK_DAILY), 0);
    EXPECT_FALSE(Panel_Unlocking::inst->isShowing());
    EXPECT_EQ(d.save().unlockedDaily, c.unlocked);
  }
}

TEST(DailyOffer, TheSettingsRowStepsAsideForTheIntroductionAndComesBackAfter) {
  DailyGame d;
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  const Panel_Settings& settings = *Panel_Settings::inst;
  const RectTransform& row = *settings.buttonRoot;
  d.g().Seconds(1.5f);
  ASSERT_EQ(row.anchoredPosition, settings.buttonRootShown);
  ASSERT_TRUE(d.Switch(true));
  Panel_Daily_Intro& intro = *Panel_Daily_Intro::inst;
  ASSERT_TRUE(intro.infoOpen);
  d.g().Seconds(1.5f);
  EXPECT_EQ(row.anchoredPosition, settings.buttonRootHidden)
      << "the row over the introduction's backdrop";
  intro.OnClicked_Go();
  d.g().Seconds(1.5f);
  EXPECT_EQ(row.anchoredPosition, settings.buttonRootShown)
      << "the row back with the daily's board";
}

TEST(DailyShare, TheOverlaysShareButtonSharesTheDailysOwnFinishAndFollowsThePrompt) {
  DailyGame d;
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.Switch(true));
  if (Panel_Daily_Intro::inst->infoOpen) Panel_Daily_Intro::inst->OnClicked_Go();
  ASSERT_TRUE(d.PlaySolution());
  d.g().Seconds(3);
  ASSERT_TRUE(d.save().dailyComplete);
  ASSERT_EQ(d.lm().currentGifType, GameType::Daily) << "the daily's finish was not recorded";
  UIDailyHole& overlay = *UIDailyHole::inst;
  Panel_SharePrompt& prompt = *Panel_SharePrompt::inst;
  ASSERT_TRUE(overlay.shown);
  ASSERT_TRUE(overlay.canvasGroupShare &&
              overlay.canvasGroupShare->gameObject().activeInHierarchy());

  overlay.OnClickedShare();
  EXPECT_TRUE(prompt.isOpen);
  EXPECT_TRUE(prompt.dailyShare.shareOpen);
  EXPECT_FALSE(prompt.campaignShare.shareOpen) << "shared on the campaign's toggle";
  EXPECT_TRUE(overlay.shareOpen);
  EXPECT_TRUE(d.lm().gifSaved) << "the daily's recording is being saved";
  // A second press closes the prompt; a third opens it again.
  overlay.OnClickedShare();
  EXPECT_FALSE(prompt.isOpen);
  EXPECT_FALSE(overlay.shareOpen);
  overlay.OnClickedShare();
  ASSERT_TRUE(prompt.isOpen);
  // The prompt closed on its own (the back key): the overlay's button is closed with it, and
  // its next press opens the prompt at once.
  prompt.CancelInput();
  d.g().Frame();
  EXPECT_FALSE(prompt.isOpen);
  EXPECT_FALSE(overlay.shareOpen);
  overlay.OnClickedShare();
  EXPECT_TRUE(prompt.isOpen);
}

}  // namespace
}  // namespace brevant
