// Scores and achievements of a completed hole: reported once per completion while signed in and
// kept in the cloud folder; signed out, the achievement is still recorded in the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "helps_game.h"
#include "platform/log.h"
#include "support/run_process.h"

namespace brevant {
namespace {

using test::Folder;
using test::HelpsGame;

int LogLines(const std::string& text) {
  const auto entries = Log::Entries();
  return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
    return e.message.find(text) != std::string::npos;
  }));
}

bool Complete(const SaveData& d, const std::string& id) {
  return std::any_of(d.achievementData.begin(), d.achievementData.end(),
                     [&](const AchievementData& a) { return a.id == id && a.complete; });
}

// Solves the current hole and waits for its completion sequence to end.
void SolveAndComplete(HelpsGame& g) {
  Log::Clear();
  ASSERT_TRUE(g.Solve());
  ASSERT_TRUE(g.RunUntil([&] { return !g.lm().isFlashingPieces && !g.lm().winInProcess; }));
}

TEST(CompletionReports, EachCompletionReportsItsScoreAndAchievementOnceIntoTheCloudFolder) {
  Folder data, cloud;
  std::ofstream(cloud.path() / "signed-in");
  std::ofstream(cloud.path() / "player.txt") << "me\tMe\n";
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(10));
  ASSERT_TRUE(g.gm().IsSignedIn());

  SolveAndComplete(g);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LogLines("LocalGameServices - score 10 reported to campaign"), 1);
  // Hole 10's recorded solution leaves a shape to spare: that achievement comes with it.
  const bool spare = g.lm().GetNumberOfShapesInPallette() > 0;
  EXPECT_EQ(LogLines("LocalGameServices - achievement achievement-level10 reported"), 1);
  EXPECT_EQ(LogLines("LocalGameServices - achievement achievement-spare reported"), spare ? 1 : 0);
  EXPECT_EQ(LogLines("LocalGameServices - achievement"), spare ? 2 : 1);
  EXPECT_EQ(testing::ReadWhole((cloud.path() / "leaderboard-campaign.txt").string()), "me\t10\n");
  const std::string unlocked =
      spare ? "achievement-spare\nachievement-level10\n" : "achievement-level10\n";
  EXPECT_EQ(testing::ReadWhole((cloud.path() / "achievements.txt").string()), unlocked);
  EXPECT_TRUE(Complete(g.save(), "LEVEL10"));
  EXPECT_TRUE(Complete(g.OnDisk(), "LEVEL10"));

  // The next hole: its own completion reports its own score once; the board keeps the best.
  ASSERT_TRUE(g.Play("wait-idle\nkey N"));  // Next, once the hole-complete screen has faded in
  ASSERT_EQ(g.hole().hole, 11);
  SolveAndComplete(g);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LogLines("LocalGameServices - score 11 reported to campaign"), 1);
  EXPECT_EQ(LogLines("LocalGameServices - score"), 1);
  EXPECT_EQ(LogLines("LocalGameServices - achievement achievement-level10 reported"), 1);
  EXPECT_EQ(testing::ReadWhole((cloud.path() / "leaderboard-campaign.txt").string()), "me\t11\n");
  EXPECT_EQ(testing::ReadWhole((cloud.path() / "achievements.txt").string()), unlocked);
}

TEST(CompletionReports, SignedOutNothingIsReportedButTheAchievementIsRecorded) {
  Folder data, cloud;
  std::ofstream(cloud.path() / "sign-in-refused");
  HelpsGame g(data.path(), cloud.path());
  ASSERT_TRUE(g.StartOn(10));
  ASSERT_FALSE(g.gm().IsSignedIn());
  SolveAndComplete(g);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(LogLines("LocalGameServices - "), 0);
  EXPECT_FALSE(std::filesystem::exists(cloud.path() / "leaderboard-campaign.txt"));
  EXPECT_FALSE(std::filesystem::exists(cloud.path() / "achievements.txt"));
  EXPECT_TRUE(Complete(g.save(), "LEVEL10"));

  // Signing in later reports nothing of the past until play unlocks it again.
  bool answered = false;
  g.gm().services()->Authenticate([&](bool ok) { answered = ok; });
  std::filesystem::remove(cloud.path() / "sign-in-refused");
  g.gm().services()->Authenticate([&](bool ok) { answered = ok; });
  g.Seconds(0.2f);
  ASSERT_TRUE(answered);
  EXPECT_FALSE(std::filesystem::exists(cloud.path() / "achievements.txt"));
}

}  // namespace
}  // namespace brevant
