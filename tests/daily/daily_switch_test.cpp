// Switching between the campaign and the daily hole, headless: each mode keeps its hole, its
// moves and (for the campaign) the camera; the daily button works with the settings panel open;
// a solved daily is shown finished; the switches refuse while the level is busy.
#include <gtest/gtest.h>

#include <algorithm>

#include "daily_game.h"
#include "platform/render/camera.h"
#include "puzzle/cm.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/panel_daily_intro.h"

namespace brevant {
namespace {

using test::DailyGame;
using test::FlowGame;

std::vector<Vector3> Sorted(std::vector<Vector3> v) {
  std::sort(v.begin(), v.end(),
            [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  return v;
}

// What the player sees of a mode: the hole, the moves on it and the view.
struct ModeView {
  Hole* hole;
  std::vector<std::string> saved;
  size_t moves;
  std::vector<Vector3> laid;
  float orth;
  Vector3 rig;
};

ModeView Look(DailyGame& d) {
  LM& lm = d.lm();
  const bool daily = lm.currentGameType == GameType::Daily;
  return {lm.currentHole,
          daily ? d.save().dailyMoves : d.save().campaignMoves,
          lm.moves.size(),
          Sorted(lm.placedItemsPos),
          CM::inst->_camera->orthographicSize,
          CM::inst->camMove->position()};
}

TEST(DailySwitch, ToTheDailyAndBackKeepsEachHoleItsMovesAndTheCampaignCamera) {
  DailyGame d;
  // A daily whose start tile the portrait view shows, so the gestures begin on the shape.
  d.clock.now = test::LocalInstant({2026, 12, 15});
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  FlowGame& g = d.g();
  ASSERT_TRUE(g.StartPlaying());
  // Three gestures into hole 8, then the camera settles on what they laid.
  ASSERT_FALSE(d.PlaySolution(0, 3));
  g.Seconds(4);
  const ModeView campaign = Look(d);
  ASSERT_EQ(campaign.hole->hole, 8);
  ASSERT_EQ(campaign.saved.size(), 3u);
  ASSERT_FALSE(campaign.laid.empty());

  ASSERT_TRUE(d.Switch(true));
  LM& lm = d.lm();
  ASSERT_NE(lm.currentDaily, nullptr);
  EXPECT_EQ(lm.currentHole, lm.currentDaily);
  EXPECT_EQ(lm.currentHole->holeType, GameType::Daily);
  EXPECT_TRUE(lm.placedItemsPos.empty()) << "the campaign's faces go with its palette";
  EXPECT_GT(CM::inst->camMove->position().x, 900) << "the camera is over the daily at x = 1000";
  EXPECT_TRUE(d.save().viewedDaily);
  EXPECT_FALSE(d.save().firstDaily);
  ASSERT_TRUE(Panel_Daily_Intro::inst->infoOpen) << "the first daily opens its introduction";
  Panel_Daily_Intro::inst->OnClicked_Go();
  // Two gestures on the daily: its own moves, kept apart from the campaign's.
  ASSERT_FALSE(d.PlaySolution(0, 2));
  const ModeView daily = Look(d);
  ASSERT_EQ(daily.saved.size(), 2u);
  EXPECT_EQ(d.save().campaignMoves, campaign.saved);

  ASSERT_TRUE(d.Switch(false));
  const ModeView back = Look(d);
  EXPECT_EQ(back.hole, campaign.hole);
  EXPECT_EQ(back.saved, campaign.saved);
  EXPECT_EQ(back.moves, campaign.moves);
  EXPECT_EQ(back.laid, campaign.laid);
  EXPECT_NEAR(back.orth, campaign.orth, 0.05f);
  EXPECT_NEAR(Distance(back.rig, campaign.rig), 0, 0.05f);
  EXPECT_EQ(d.save().dailyMoves, daily.saved);

  // And the daily again: its two moves come back, without the introduction this time.
  ASSERT_TRUE(d.Switch(true));
  const ModeView dailyAgain = Look(d);
  EXPECT_EQ(dailyAgain.hole, daily.hole);
  EXPECT_EQ(dailyAgain.moves, daily.moves);
  EXPECT_EQ(dailyAgain.laid, daily.laid);
  EXPECT_FALSE(Panel_Daily_Intro::inst->infoOpen);
  // The daily plays on to its end from there.
  EXPECT_TRUE(d.PlaySolution(2));
}

TEST(DailySwitch, TheDailyButtonPressedWithTheSettingsOpenReachesTheDaily) {
  DailyGame d;
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  d.g().world->StartOnHole(8, true);
  LM& lm = d.lm();
  ASSERT_TRUE(d.g().RunUntil([&] { return lm.state == GameState::Playing; }));
  // A loaded game builds its daily from the per-frame check, which rests while a panel is open.
  Panel_Settings& settings = *Panel_Settings::inst;
  settings.OnClickedSettings();
  ASSERT_TRUE(settings.settingsOpen);
  d.g().Seconds(2);
  ASSERT_EQ(lm.currentDaily, nullptr) << "nothing has built the daily yet";

  // What the settings' daily button calls.
  ASSERT_TRUE(settings.switchToDaily);
  settings.switchToDaily();
  ASSERT_TRUE(
      d.g().RunUntil([&] { return !lm.isSwitching && lm.currentGameType == GameType::Daily; }));
  ASSERT_NE(lm.currentDaily, nullptr);
  EXPECT_EQ(lm.currentHole, lm.currentDaily);
  EXPECT_FALSE(settings.settingsOpen) << "the switch leaves the player on the board";
  EXPECT_FALSE(lm.switchingModes) << "the full-screen fade has lifted";
  EXPECT_EQ(settings.currentCampaignButtonState, CampaignButtonVisualState::Daily);
}

TEST(DailySwitch, ASolvedDailyIsShownFinishedWithNothingReplayed) {
  DailyGame d;
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  FlowGame& g = d.g();
  ASSERT_TRUE(g.StartPlaying());
  ASSERT_TRUE(d.Switch(true));
  Panel_Daily_Intro::inst->OnClicked_Go();
  ASSERT_TRUE(d.PlaySolution());
  g.Seconds(3);
  ASSERT_TRUE(d.save().dailyComplete);
  ASSERT_TRUE(Panel_Daily_Complete::inst->infoOpen);
  const size_t movesOnTheDaily = d.save().dailyMoves.size();

  d.save().notification_asked = true;  // the reminders question has its own test
  ASSERT_TRUE(d.Switch(false));
  EXPECT_FALSE(Panel_Daily_Complete::inst->infoOpen);
  EXPECT_EQ(d.lm().currentHole->hole, 8);
  EXPECT_TRUE(d.lm().showingPieces) << "hole 8 is played on from its palette";

  ASSERT_TRUE(d.Switch(true));
  LM& lm = d.lm();
  EXPECT_TRUE(Panel_Daily_Complete::inst->infoOpen);
  EXPECT_EQ(Panel_Daily_Complete::inst->justFinished, false) << "entered solved, not just finished";
  EXPECT_TRUE(lm.moves.empty()) << "a solved daily replays nothing";
  EXPECT_TRUE(lm.levelShapesInPlay.empty());
  EXPECT_FALSE(lm.showingPieces);
  EXPECT_FALSE(lm.currentDaily->startPosition->gameObject().activeSelf());
  EXPECT_EQ(d.save().dailyMoves.size(), movesOnTheDaily);
}

TEST(DailySwitch, IsRefusedWhileTheLevelIsBusyAndInTheModeItAsksFor) {
  DailyGame d;
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  LM& lm = d.lm();
  const struct {
    const char* busy;
    bool* flag;
  } cases[] = {{"replay", &lm.rebuildingLevel},
               {"reset", &lm.clearingPuzzle},
               {"skip", &lm.isSkipping},
               {"completion", &lm.winInProcess},
               {"switch", &lm.isSwitching}};
  for (const auto& c : cases) {
    *c.flag = true;
    lm.SwitchToDaily();
    d.g().Seconds(2);
    *c.flag = false;
    EXPECT_EQ(lm.currentGameType, GameType::Campaign) << c.busy;
    EXPECT_FALSE(lm.switchingModes) << c.busy;
  }
  lm.SwitchToCampaign();
  d.g().Frame();
  EXPECT_FALSE(lm.isSwitching) << "already in the campaign";
}

}  // namespace
}  // namespace brevant
