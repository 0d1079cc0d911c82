// Two data folders sharing one cloud folder, as two devices of one player, started one after the
// other: what one solves appears on the other at its next start, and no start writes over a
// cloud copy that is further on.
#include <gtest/gtest.h>

#include "flow_game.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {
namespace {

using test::FlowGame;

std::optional<SaveData> CloudRecord(const std::filesystem::path& cloud) {
  return FlowGame::SavedRecord(cloud);
}

bool Solved(const SaveData& d, int hole) {
  const bool* done = d.holesComplete.Find(hole);
  return done && *done;
}

TEST(TwoDevices, WhatOneSolvesTheOtherHasAtItsNextStartAndNoStartWritesOverIt) {
  test::Folder phone, tablet, cloud;
  {
    // The phone's first run signs in, solves holes 1 and 2 and moves on to hole 3.
    FlowGame g(phone.path(), cloud.path());
    ASSERT_TRUE(g.StartPlaying());
    ASSERT_TRUE(test::SolveTutorial(g));
    ASSERT_TRUE(g.Play("tap"));
    ASSERT_TRUE(g.Solve());
    ASSERT_TRUE(g.Play("tap"));
    ASSERT_EQ(g.hole().hole, 3);
  }
  std::optional<SaveData> cloudCopy = CloudRecord(cloud.path());
  ASSERT_TRUE(cloudCopy);
  EXPECT_TRUE(Solved(*cloudCopy, 2));

  {
    // The tablet has never been played: its first start takes the phone's progress.
    FlowGame g(tablet.path(), cloud.path());
    ASSERT_TRUE(g.RunUntil([&] { return g.lm().state == GameState::Prepare; }));
    EXPECT_EQ(g.gm().saveData.hole, cloudCopy->hole);
    EXPECT_TRUE(g.lm().FindCampaignHole(1)->complete);
    EXPECT_TRUE(g.lm().FindCampaignHole(2)->complete);
    EXPECT_FALSE(g.lm().FindCampaignHole(1)->shrinkPositions.empty());
    // Starting wrote nothing over the cloud copy.
    EXPECT_EQ(CloudRecord(cloud.path())->timestamp, cloudCopy->timestamp);
    // The phone had solved that hole: its moves replay to the finish and the hole-complete screen.
    const int hints = g.gm().saveData.hints;
    ASSERT_TRUE(g.Play("tap"));
    EXPECT_EQ(g.lm().state, GameState::Over);
    EXPECT_TRUE(UINextHole::inst->isOpen);
    EXPECT_EQ(g.gm().saveData.hints, hints);  // a second finish grants nothing
  }

  {
    // Back on the phone (its own record as far on): it carries on and solves the next hole.
    FlowGame g(phone.path(), cloud.path());
    ASSERT_TRUE(g.StartPlaying());
    const int hole = g.hole().hole;
    ASSERT_TRUE(g.Solve());
    cloudCopy = CloudRecord(cloud.path());
    ASSERT_TRUE(cloudCopy);
    EXPECT_TRUE(Solved(*cloudCopy, hole));
  }

  {
    // The tablet's own record is now behind: its start takes the cloud copy again and leaves it
    // as it is.
    FlowGame g(tablet.path(), cloud.path());
    ASSERT_TRUE(g.RunUntil([&] { return g.lm().state == GameState::Prepare; }));
    EXPECT_EQ(g.gm().saveData.hole, cloudCopy->hole);
    EXPECT_TRUE(g.lm().currentHole->complete);
    EXPECT_EQ(CloudRecord(cloud.path())->timestamp, cloudCopy->timestamp);
  }
}

}  // namespace
}  // namespace brevant
