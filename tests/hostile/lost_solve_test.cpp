// A solve is never lost to a hostile service file: with the achievements or the board a pipe, a
// device, a folder or a giant, the completed hole still reaches the save on disk.
#include <gtest/gtest.h>

#include "helps/helps_game.h"
#include "hostile_corpus.h"

namespace brevant {
namespace {

TEST(HostileServiceFiles, SolvingHoleSevenIsSavedWhateverStandsAtTheBoardAndTheAchievements) {
  for (const test::HostileFile& f : test::SpecialFiles()) {
    SCOPED_TRACE(f.name);
    test::Folder data, cloud;
    std::ofstream(cloud.path() / "signed-in");
    f.make(cloud / "achievements.txt");
    f.make(cloud / "leaderboard-campaign.txt");
    test::HelpsGame g(data.path(), cloud.path());
    ASSERT_TRUE(g.StartOn(7));
    ASSERT_TRUE(g.Solve());
    ASSERT_TRUE(g.RunUntil([&] { return !g.lm().isFlashingPieces && !g.lm().winInProcess; }));
    const SaveData saved = g.OnDisk();
    const bool* complete = saved.holesComplete.Find(7);
    ASSERT_TRUE(complete);
    EXPECT_TRUE(*complete);
  }
}

}  // namespace
}  // namespace brevant
