// The daily screens in the real game under Xvfb: the introduction on a first daily, and the
// daily-complete panel of a daily solved today, with the streak, the record line and the
// countdown to the next daily on screen, every text inside its box and nothing missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "daily/daily_game.h"
#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "platform/ui/rich_text.h"
#include "screenshot_image.h"
#include "ui/text/text_format.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

struct OnScreen {
  std::string text;
  bool overflows = true, missing = true;
  int x = 0, width = 0;  // of its box, in pixels
};

// The `.ui.txt` report beside a script screenshot: each drawn text by its object's name.
std::map<std::string, OnScreen> TextsOnScreen(const std::string& png) {
  std::map<std::string, OnScreen> texts;
  std::istringstream in(testing::ReadWhole(png + ".ui.txt"));
  for (std::string line; std::getline(in, line);) {
    const size_t tab = line.find('\t');
    std::istringstream fields(line.substr(0, tab));
    std::string kind, name;
    int box[8];
    bool rtl = false;
    OnScreen t;
    fields >> kind >> name;
    if (kind != "text") continue;
    for (int& v : box) fields >> v;
    fields >> t.overflows >> rtl >> t.missing;
    t.x = box[0];
    t.width = box[2];
    if (tab != std::string::npos) t.text = line.substr(tab + 1);
    // The report writes line breaks as "\\n".
    for (size_t at; (at = t.text.find("\\n")) != std::string::npos;) t.text.replace(at, 2, "\n");
    texts[name] = t;
  }
  return texts;
}

class DailyScreensWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-daily");
    std::filesystem::create_directories(dir / "data");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Opens today's daily, waits until play has settled and screenshots it; the screenshot's path.
  std::string ShootTheDaily(const std::string& name) {
    const std::string png = (dir / (name + ".png")).string();
    const std::string script = (dir / "script.txt").string();
    std::ofstream(script) << "wait-idle\nwait-seconds 5\nscreenshot " << png << "\nquit\n";
    auto r = RunProcess(
        testing::UnderXvfb({BREVANT_GAME_PATH, "--daily", "--frames", "30000", "--script", script,
                            "--data-dir", (dir / "data").string(), "--language", "EN"}),
        "", testing::X11Env());
    EXPECT_EQ(r.status, 0) << r.err;
    if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / ("daily-" + name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    return png;
  }
  void ExpectAllInside(const std::map<std::string, OnScreen>& texts) {
    for (const auto& [name, t] : texts) {
      EXPECT_FALSE(t.overflows) << name << ": " << t.text;
      EXPECT_FALSE(t.missing) << name << ": " << t.text;
    }
  }
  std::filesystem::path dir;
  LocalizationStore tables{{AppPaths::Content("text"), "EN", false}};
  const std::map<std::string, std::string>& en = *tables.Table("EN");
  // A table's text as the screen shows it: a backslash breaks the line.
  std::string Shown(const std::string& key) {
    std::string text = en.at(key);
    std::replace(text.begin(), text.end(), '\\', '\n');
    return text;
  }
};

TEST_F(DailyScreensWindow, TheFirstDailyOpensWithItsIntroduction) {
  const std::string png = ShootTheDaily("intro");
  auto texts = TextsOnScreen(png);
  ASSERT_TRUE(texts.count("DailyIntroTitle") && texts.count("DailyIntroBody") &&
              texts.count("DailyIntroGoText"))
      << (std::filesystem::exists(png) ? testing::ReadWhole(png + ".ui.txt")
                                       : "no screenshot: the game quit first");
  EXPECT_EQ(texts["DailyIntroTitle"].text, en.at("DAILY_INTRO_TITLE"));
  EXPECT_EQ(texts["DailyIntroBody"].text, Shown("DAILY_INTRO_BODY"));
  EXPECT_EQ(texts["DailyIntroGoText"].text, en.at("DAILY_GO"));
  EXPECT_EQ(texts["HeadingText"].text, en.at("DAILY"));
  ExpectAllInside(texts);
  EXPECT_EQ(testing::ReadPng(png).width, 540);
  // The settings' row has stepped off the screen's left edge, clear of the darkened backdrop.
  ASSERT_TRUE(texts.count("CampaignButtonLabel"));
  EXPECT_LE(texts["CampaignButtonLabel"].x + texts["CampaignButtonLabel"].width, 0);
}

TEST_F(DailyScreensWindow, ADailySolvedTodayShowsTheStreakTheRecordAndTheCountdown) {
  // Solved today and on the two days before, with a best run of five.
  const SystemTime now = std::chrono::system_clock::now();
  SaveData record = test::RecordOnHole(8);
  record.firstDaily = false;
  record.dailyComplete = true;
  record.lastDailyTime = LocalDate(now);
  record.serialisedLastDailyTime = PackDate(record.lastDailyTime);
  for (int k = 2; k >= 0; --k)
    record.lastDailiesCompleted.push_back(PackDate(LocalDate(now - std::chrono::hours(24 * k))));
  record.highestDailyStreak = 5;
  test::PutSave(dir / "data", record);

  const std::string png = ShootTheDaily("complete");
  auto texts = TextsOnScreen(png);
  for (const char* name : {"DailyCompleteHeading", "DailyCompleteStreak", "DailyCompleteBeat",
                           "DailyCompleteNext", "DailyLeaderboardText", "DailyAchievementsText"})
    EXPECT_TRUE(texts.count(name)) << name;
  EXPECT_FALSE(texts.count("DailyShareText")) << "no clip of this daily was recorded to share";
  EXPECT_FALSE(texts.count("HintTipLabel")) << "the campaign's hint tip does not follow the player";
  EXPECT_EQ(texts["DailyCompleteHeading"].text, en.at("DAILY_SOLVED_TODAY"));
  EXPECT_EQ(texts["DailyCompleteStreak"].text, Format(en.at("DAILY_STREAK"), 3));
  EXPECT_EQ(texts["DailyCompleteBeat"].text, Format(en.at("BEAT_YOUR_STREAK|other"), 5));
  // Tomorrow's day of the streak, and a countdown of hours, minutes and seconds (or less, close
  // to midnight) under it.
  const std::string next = StripRichText(texts["DailyCompleteNext"].text);
  const std::string prefix = Format(Shown("DAILY_NEXT"), 4, "");
  EXPECT_TRUE(next.starts_with(prefix)) << next;
  EXPECT_TRUE(std::regex_match(next.substr(std::min(prefix.size(), next.size())),
                               std::regex(R"((\d+h \d+m \d+s)|(\d+m \d+s)|(\d+s))")))
      << next;
  ExpectAllInside(texts);
}

}  // namespace
}  // namespace brevant
