// The cloud folder's friends, pictures, leaderboards and achievements, as a person or a test
// edits them and as the game reads and writes them.
#include "platform/local/local_game_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "persistence/test_support.h"
#include "picture_files.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "platform/ui/picture_texture.h"

namespace brevant {
namespace {

// Written in binary so the tabs and line feeds the service parses stay as they are; an existing
// file is replaced.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Each channel may be off by less than 0.05, about 12 steps of 255, which leaves room for JPEG
// loss. Alpha is not compared.
bool Near(Color c, float r, float g, float b) {
  return std::fabs(c.r - r) < 0.05f && std::fabs(c.g - g) < 0.05f && std::fabs(c.b - b) < 0.05f;
}

class CloudFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  // The callback writes to a local by reference, so the answer has to arrive in the one Pump made
  // here, before the function returns. A failed ASSERT leaves only this helper, not the test that
  // called it.
  void SignIn(LocalGameServices& services) {
    bool answer = false;
    services.Authenticate([&](bool ok) { answer = ok; });
    services.Pump();
    ASSERT_TRUE(answer);
  }
  void LoadFriends(LocalGameServices& services) {
    bool answer = false;
    services.LoadFriends([&](bool ok) { answer = ok; });
    services.Pump();
    ASSERT_TRUE(answer);
  }
  test::TempFolder cloud;
};

TEST_F(CloudFolder,
       PicturesOfFriendsAndThePlayerLoadWithinTheirBoundsAndTheRestAreSkippedWithALogLine) {
  test::WritePictureFiles(cloud / "pictures");
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* picture;
    int width, height;    // 0: skipped
    const char* logLine;  // for a skipped picture: what the warning says
  } cases[] = {
      {"split.png", 64, 48, nullptr},
      {"green.jpg", 40, 30, nullptr},
      {"edge.png", 512, 512, nullptr},
      {"wide.png", 0, 0, "the picture wide.png of f-wide.png is skipped: 600 x 10, over 512 x 512"},
      {"tall.jpg", 0, 0, "the picture tall.jpg of f-tall.jpg is skipped: 10 x 513, over 512 x 512"},
      {"padded.png", 0, 0, "is skipped: 1048643 bytes, over the 1048576 allowed"},
      {"cut.png", 0, 0, "the picture cut.png of f-cut.png is skipped: does not decode"},
      {"notes.png", 0, 0, "the picture notes.png of f-notes.png is skipped: neither PNG nor JPEG"},
      {"gone.png", 0, 0, "the picture gone.png of f-gone.png is skipped: cannot be read"},
      {"..secret.png", 0, 0,
       "the picture ..secret.png of f-..secret.png is skipped: not a plain file name"},
  };
  std::string friends;
  for (const Case& c : cases)
    friends += std::string("f-") + c.picture + "\tFriend " + c.picture + "\t" + c.picture + "\n";
  friends += "f-none\tNo Picture\n";
  WriteText(cloud / "friends.txt", friends);
  WriteText(cloud / "player.txt", "me-1\tMe\tsplit.png\n");
  // The padded file's size is the Pillow PNG plus the zeros; its warning names it exactly.
  const auto paddedSize = std::filesystem::file_size(cloud / "pictures" / "padded.png");
  ASSERT_GT(paddedSize, kMaxPictureBytes);

  LocalGameServices services(cloud.path());
  SignIn(services);
  LoadFriends(services);
  const std::vector<PlayerProfile> loaded = services.Friends();
  ASSERT_EQ(loaded.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const PlayerProfile& f = loaded[i];
    EXPECT_EQ(f.id, std::string("f-") + c.picture);
    EXPECT_EQ(f.userName, std::string("Friend ") + c.picture);  // a friend stays without a picture
    if (c.width > 0) {
      ASSERT_TRUE(f.picture) << c.picture;
      EXPECT_EQ(f.picture->width, c.width) << c.picture;
      EXPECT_EQ(f.picture->height, c.height) << c.picture;
    } else {
      EXPECT_FALSE(f.picture) << c.picture;
      std::string line = c.logLine;
      if (std::string(c.picture) == "padded.png")
        line = "is skipped: " + std::to_string(paddedSize) + " bytes, over the 1048576 allowed";
      EXPECT_TRUE(Log::Contains(line, LogLevel::Warning)) << line;
    }
  }
  EXPECT_FALSE(loaded.back().picture);
  EXPECT_FALSE(Log::Contains("f-none"));

  // Rows are kept bottom-up: the top half of the file is red, the bottom blue; JPEG keeps its
  // colour.
  const PlayerProfile me = services.LocalUser();
  EXPECT_EQ(me.id, "me-1");
  EXPECT_EQ(me.userName, "Me");
  ASSERT_TRUE(me.picture);
  EXPECT_TRUE(Near(me.picture->GetPixel(0, 47), 1, 0, 0));
  EXPECT_TRUE(Near(me.picture->GetPixel(63, 0), 0, 0, 1));
  EXPECT_TRUE(Near(loaded[1].picture->GetPixel(20, 15), 0, 200.0f / 255, 0));
}

TEST_F(CloudFolder,
       TheThreeBoardsKeepEachPlayersBestAndAchievementsAreKeptOnceAndOnlyUnderPlainNames) {
  WriteText(cloud / "player.txt", "me\tMe\n");
  WriteText(cloud / "leaderboard-campaign.txt", "ann\t40\n");
  LocalGameServices services(cloud.path());
  services.ReportScore(12, "campaign");  // signed out: nothing reaches the folder
  services.ReportAchievement("achievement-daily", 100);
  EXPECT_EQ(testing::ReadWhole((cloud / "leaderboard-campaign.txt").string()), "ann\t40\n");
  EXPECT_FALSE(std::filesystem::exists(cloud / "achievements.txt"));
  SignIn(services);
  struct Report {
    const char* board;
    std::int64_t score;
  } reports[] = {{"campaign", 12},   {"campaign", 9},     {"campaign", 15},
                 {"daily-count", 3}, {"daily-streak", 2}, {"daily-streak", 1},
                 {"../escape", 5},   {".hidden", 5},      {"a/b", 5}};
  for (const Report& r : reports) services.ReportScore(r.score, r.board);
  EXPECT_EQ(testing::ReadWhole((cloud / "leaderboard-campaign.txt").string()), "ann\t40\nme\t15\n");
  EXPECT_EQ(testing::ReadWhole((cloud / "leaderboard-daily-count.txt").string()), "me\t3\n");
  EXPECT_EQ(testing::ReadWhole((cloud / "leaderboard-daily-streak.txt").string()), "me\t2\n");
  for (const char* id : {"achievement-daily", "achievement-spare", "achievement-daily", "../x", ""})
    services.ReportAchievement(id, 100);
  services.ReportAchievement("achievement-theme", 50);  // only a full unlock counts
  EXPECT_EQ(testing::ReadWhole((cloud / "achievements.txt").string()),
            "achievement-daily\nachievement-spare\n");
  // Nothing was written outside the cloud folder's own plain names.
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(cloud.path()))
    names.insert(e.path().filename().string());
  EXPECT_EQ(names,
            (std::set<std::string>{"achievements.txt", "leaderboard-campaign.txt",
                                   "leaderboard-daily-count.txt", "leaderboard-daily-streak.txt",
                                   "player.txt", "signed-in"}));
}

}  // namespace
}  // namespace brevant
