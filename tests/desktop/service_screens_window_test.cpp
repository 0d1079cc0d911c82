// The game services' cards in the real game's window under Xvfb, in English, Japanese and Arabic:
// after hole 10 is solved with the keys, the friends' leaderboards and the achievements opened
// from the settings over the hole-complete screen by the keys, the boards' tabs by a game
// controller, and both cards again by the pointer. What they show is checked against the friends'
// scores in the cloud folder and the win just played: hole 10's achievement unlocked, the player
// ranked among the friends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "support/run_process.h"
#include "ui/text/text_format.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::ReadUiReport;
using testing::ReadUiReportLines;
using testing::ReportedText;

class ServiceScreensInLanguage : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-service-screens");
    std::filesystem::create_directories(dir / "cloud");
    // Three friends on the campaign board around the player's hole 10, one with dailies.
    std::ofstream(dir / "cloud" / "friends.txt") << "ada\tAda\nbo\tBo\ncy\tCy\n";
    std::ofstream(dir / "cloud" / "leaderboard-campaign.txt") << "ada\t14\nbo\t7\ncy\t3\n";
    std::ofstream(dir / "cloud" / "leaderboard-daily-count.txt") << "ada\t5\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Keep(const std::string& png, const std::string& as) {
    if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / as,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  std::string Shot(const std::string& name) {
    return (dir / (GetParam() + "-" + name + ".png")).string();
  }
  // Every text of the screenshot inside its box with every glyph drawn.
  static void ExpectAllFit(const std::string& png) {
    for (const ReportedText& t : ReadUiReportLines(png + ".ui.txt")) {
      SCOPED_TRACE(t.name + ": " + t.text);
      EXPECT_FALSE(t.overflows);
      EXPECT_FALSE(t.missing);
    }
  }
  std::filesystem::path dir;
};

TEST_P(ServiceScreensInLanguage, TheLeaderboardsAndAchievementsShowTheFriendsAndTheWinJustPlayed) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const std::string language = GetParam();
  const auto& table = *tables.Table(language);
  const std::string solve = testing::SolutionByKeys(10, dir / "plan");
  ASSERT_FALSE(solve.empty());
  const std::string boards = Shot("boards"), dailies = Shot("dailies"), keysCard = Shot("ach-keys"),
                    pointerBoards = Shot("boards-pointer"), pointerCard = Shot("ach-pointer");
  // The back key opens the pause menu over the hole-complete screen; its Settings leads seven
  // rows down to the achievements, the leaderboards beside them. The pad's d-pad and A take the
  // second tab, B closes. Then the pointer: the leaderboards, closed, the achievements.
  const std::string script =
      solve +
      "wait-idle\nwait-seconds 0.5\nkey Escape\nwait-seconds 0.6\nkey Down\nkey Return\n"
      "wait-seconds 1\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\n"
      "key Right\nkey Return\nwait-seconds 1\nscreenshot " +
      boards + "\npad Right\npad A\nwait-seconds 0.5\nscreenshot " + dailies +
      "\npad B\nwait-seconds 0.8\nkey Left\nkey Return\nwait-seconds 1\nscreenshot " + keysCard +
      "\nkey Escape\nwait-seconds 0.8\nclick LeaderboardsRow\nwait-seconds 1\nscreenshot " +
      pointerBoards +
      "\nclick FriendsBoardsClose\nwait-seconds 0.8\nclick AchievementsRow\nwait-seconds "
      "1\nscreenshot " +
      pointerCard + "\nquit\n";
  const std::string file = (dir / "script.txt").string();
  std::ofstream(file) << script;
  std::vector<std::string> argv{BREVANT_GAME_PATH,
                                "--frames",
                                "9000",
                                "--script",
                                file,
                                "--data-dir",
                                (dir / "data").string(),
                                "--cloud-dir",
                                (dir / "cloud").string(),
                                "--hole",
                                "10",
                                "--language",
                                language};
  std::vector<std::string> env = testing::X11Env();
  env.push_back("LANG=C");
  auto r = testing::RunProcess(testing::UnderXvfb(argv), "", env);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const std::string& png : {boards, dailies, keysCard, pointerBoards, pointerCard})
    Keep(png, std::filesystem::path(png).filename().string());
  const bool rtl = language == "AR";

  // The campaign board: Ada's 14 above the player's hole 10, then Bo and Cy; the player's row
  // named as theirs.
  for (const std::string& png : {boards, pointerBoards}) {
    SCOPED_TRACE(png);
    auto shown = ReadUiReport(png + ".ui.txt");
    ASSERT_TRUE(shown.count("FriendsBoardsTitle"));
    EXPECT_EQ(shown["FriendsBoardsTitle"].text, table.at("LB_TITLE"));
    EXPECT_EQ(shown["FriendsBoardsTitle"].rtl, rtl);
    EXPECT_EQ(shown["FriendsBoardsTab0Label"].text, table.at("LB_CAMPAIGN"));
    EXPECT_EQ(shown["FriendsBoardsStanding"].text, Format(table.at("LB_YOUR_RANK"), 2, 4));
    EXPECT_EQ(shown["FriendsBoardsRow0Name"].text, "Ada");
    EXPECT_EQ(shown["FriendsBoardsRow0Score"].text, "14");
    EXPECT_EQ(shown["FriendsBoardsRow1Rank"].text, "2");
    EXPECT_EQ(shown["FriendsBoardsRow1Name"].text, Format(table.at("LB_YOU_NAME"), "Player"));
    EXPECT_EQ(shown["FriendsBoardsRow1Score"].text, "10");
    EXPECT_EQ(shown["FriendsBoardsRow3Name"].text, "Cy");
    EXPECT_EQ(shown.count("FriendsBoardsRow4Name"), 0u);
    // Right to left, the rank stands at the row's right and the score at its left.
    EXPECT_EQ(shown["FriendsBoardsRow0Rank"].box[0] > shown["FriendsBoardsRow0Score"].box[0], rtl);
    ExpectAllFit(png);
  }
  // The dailies: Ada's five above the player's none.
  auto onDailies = ReadUiReport(dailies + ".ui.txt");
  EXPECT_EQ(onDailies["FriendsBoardsStanding"].text, Format(table.at("LB_YOUR_RANK"), 2, 2));
  EXPECT_EQ(onDailies["FriendsBoardsRow0Score"].text, "5");
  EXPECT_EQ(onDailies["FriendsBoardsRow1Score"].text, "0");
  EXPECT_EQ(onDailies.count("FriendsBoardsRow2Name"), 0u);
  ExpectAllFit(dailies);

  // The achievements: hole 10's unlocked by the win, the dailies' and the themes' not; the count
  // agrees with the rows.
  for (const std::string& png : {keysCard, pointerCard}) {
    SCOPED_TRACE(png);
    auto shown = ReadUiReport(png + ".ui.txt");
    ASSERT_TRUE(shown.count("AchievementsTitle"));
    EXPECT_EQ(shown["AchievementsTitle"].text, table.at("ACHIEVEMENTS"));
    EXPECT_EQ(shown["AchievementsTitle"].rtl, rtl);
    EXPECT_EQ(shown.count("FriendsBoardsTitle"), 0u);
    const char* ids[] = {"DAILY", "DAILY_STREAK", "LEVEL10", "SPARE", "THEME"};
    int unlocked = 0;
    for (int i = 0; i < 5; ++i) {
      const std::string row = "Achievement" + std::to_string(i);
      EXPECT_EQ(shown[row + "Name"].text, table.at(std::string("ACH_") + ids[i]));
      EXPECT_EQ(shown[row + "Description"].text, table.at(std::string("ACH_") + ids[i] + "_DESC"));
      unlocked += shown[row + "State"].text == table.at("ACH_UNLOCKED") ? 1 : 0;
    }
    EXPECT_EQ(shown["Achievement2State"].text, table.at("ACH_UNLOCKED"));
    for (const char* locked : {"Achievement0State", "Achievement1State", "Achievement4State"})
      EXPECT_EQ(shown[locked].text, table.at("ACH_LOCKED")) << locked;
    EXPECT_EQ(shown["AchievementsCount"].text, Format(table.at("ACH_COUNT"), unlocked, 5));
    // Right to left, the mark stands at the row's right, after the name's start.
    EXPECT_EQ(shown["Achievement2Tick"].box[0] > shown["Achievement2Name"].box[0], rtl);
    ExpectAllFit(png);
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ServiceScreensInLanguage,
                         ::testing::Values("EN", "JA", "AR"),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

}  // namespace
}  // namespace brevant
