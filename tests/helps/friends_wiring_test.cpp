// The friends' leaderboard in the play scene: loaded after the start-up's sign-in, and an open
// in-game leaderboard filled again when the rows arrive.
#include <gtest/gtest.h>

#include <fstream>

#include "helps_game.h"
#include "ui/screens/flow_panels.h"

namespace brevant {
namespace {

using test::Folder;
using test::HelpsGame;

TEST(FriendsWiring, TheStartUpsSignInLoadsTheFriendsAndAnOpenLeaderboardFillsAgain) {
  Folder data, cloud;
  std::ofstream(cloud.path() / "signed-in");
  std::ofstream(cloud.path() / "friends.txt") << "ann\tAnn\nbob\tBob\n";
  std::ofstream(cloud.path() / "leaderboard-campaign.txt") << "ann\t14\nbob\t3\n";
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(8));
  ASSERT_TRUE(g.RunUntil([&] { return g.gm().friendsScores.size() == 2; }, 60));
  EXPECT_EQ(g.gm().friendsScores[0].name, "Bob");
  EXPECT_EQ(g.gm().friendsScores[1].score, 14);
  ASSERT_TRUE(g.gm().localPlayerScore);

  Panel_Leaderboard& board = *Panel_Leaderboard::inst;
  const int closedFills = board.populates;
  g.gm().LoadUpFriendsScores();
  g.Seconds(0.2f);
  EXPECT_EQ(board.populates, closedFills) << "a closed leaderboard is not filled";
  EXPECT_EQ(g.gm().localPlayerScore->score, 8);  // the save is loaded by now
  board.Open();
  const int openFills = board.populates;  // opening fills it once
  EXPECT_EQ(openFills, closedFills + 1);
  g.gm().LoadUpFriendsScores();
  g.Seconds(0.2f);
  EXPECT_EQ(board.populates, openFills + 2) << "once as the load starts, once as the rows arrive";
}

}  // namespace
}  // namespace brevant
