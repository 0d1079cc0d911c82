// The daily streak through the game, headless: solving the day's daily extends it once, again on
// the next day, and starts over after a missed day; a day entered twice (a second device's save)
// counts once in the streak, its achievement and its leaderboard.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "daily_game.h"
#include "persistence/achievement_manager.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/panel_daily_intro.h"

namespace brevant {
namespace {

using test::DailyGame;
using test::LocalInstant;

// The score a cloud folder's leaderboard file keeps for the local player, or -1.
long long BoardScore(const std::filesystem::path& cloud, const std::string& board) {
  std::ifstream in(cloud / ("leaderboard-" + board + ".txt"));
  std::string player;
  long long score = -1, best = -1;
  while (in >> player >> score) best = std::max(best, score);
  return best;
}

// The last analytics event of a name the game appended to the data folder's file.
nlohmann::json LastEvent(const std::filesystem::path& data, const std::string& name) {
  std::ifstream in(data / "analytics.jsonl");
  nlohmann::json last;
  for (std::string line; std::getline(in, line);) {
    nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (!e.is_discarded() && e.value("event", "") == name) last = e;
  }
  return last;
}

bool StreakAchievementUnlocked(SaveData& s) {
  const AchievementData* a = AchievementManager::GetData(s, "DAILY_STREAK");
  return a && a->complete;
}

// Boots the game at noon of `day`, goes to the daily and solves it.
void SolveTheDailyOf(DailyGame& d, CalendarDate day) {
  d.clock.now = LocalInstant(day, 12);
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  ASSERT_TRUE(d.Switch(true));
  if (Panel_Daily_Intro::inst->infoOpen) Panel_Daily_Intro::inst->OnClicked_Go();
  ASSERT_FALSE(d.save().dailyComplete);
  ASSERT_TRUE(d.PlaySolution());
  d.g().Seconds(3);
  ASSERT_TRUE(d.save().dailyComplete);
}

TEST(DailyStreakInPlay, GrowsOnConsecutiveDaysOnceADayAndStartsOverAfterAMissedDay) {
  DailyGame d;
  std::ofstream(d.cloud.path() / "signed-in") << "";
  test::PutSave(d.data.path(), test::RecordOnHole(8));
  const CalendarDate first{2026, 12, 17};
  const struct {
    int day;  // days after the first
    int streak, best, solved;
  } days[] = {{0, 1, 1, 1}, {1, 2, 2, 2}, {3, 1, 2, 3}};
  for (const auto& c : days) {
    SCOPED_TRACE("day " + std::to_string(c.day));
    const CalendarDate day = test::DaysAfter(first, c.day);
    SolveTheDailyOf(d, day);
    EXPECT_EQ(d.save().GetCurrentDailyStreak(d.clock.now), c.streak);
    EXPECT_EQ(d.save().highestDailyStreak, c.best);
    EXPECT_EQ(d.save().numDaily, c.solved);
    EXPECT_TRUE(Panel_Daily_Complete::inst->infoOpen);
    // The event names the daily hole played (its number, not the count of dailies solved).
    const nlohmann::json completed = LastEvent(d.data.path(), "Daily_Complete");
    EXPECT_EQ(completed["data"]["Daily Hole"], d.lm().currentDaily->hole) << completed;
    EXPECT_EQ(completed["data"]["Daily Streak"], c.streak) << completed;
    EXPECT_EQ(BoardScore(d.cloud.path(), "daily-streak"), c.best);
    EXPECT_EQ(BoardScore(d.cloud.path(), "daily-count"), c.solved);

    // Back later the same day: the solved daily is shown, and counted no further.
    d.clock.now = LocalInstant(day, 20);
    d.Launch();
    ASSERT_TRUE(d.g().StartPlaying());
    ASSERT_TRUE(d.Switch(true));
    EXPECT_TRUE(Panel_Daily_Complete::inst->infoOpen);
    EXPECT_EQ(d.save().GetCurrentDailyStreak(d.clock.now), c.streak);
    EXPECT_EQ(d.save().numDaily, c.solved);
  }
}

TEST(DailyStreakInPlay, ADayEnteredTwiceCountsOnceInTheStreakItsAchievementAndItsBoard) {
  DailyGame d;
  std::ofstream(d.cloud.path() / "signed-in") << "";
  const CalendarDate today{2026, 12, 17};
  SaveData record = test::RecordOnHole(8);
  // Yesterday's daily was solved on two devices, and the saves were merged.
  const SystemTime yesterday = LocalInstant({2026, 12, 16}, 12);
  record.lastDailiesCompleted = {PackDate(LocalDate(yesterday)), PackDate(LocalDate(yesterday))};
  record.highestDailyStreak = 1;
  record.numDaily = 2;
  test::PutSave(d.data.path(), record);

  SolveTheDailyOf(d, today);
  EXPECT_EQ(d.save().GetCurrentDailyStreak(d.clock.now), 2);
  EXPECT_EQ(d.save().highestDailyStreak, 2);
  // Three days in a row earn the streak achievement: two days are not three.
  EXPECT_FALSE(StreakAchievementUnlocked(d.save()));
  EXPECT_EQ(BoardScore(d.cloud.path(), "daily-streak"), 2);

  // The next day makes three.
  SolveTheDailyOf(d, test::DaysAfter(today, 1));
  EXPECT_EQ(d.save().GetCurrentDailyStreak(d.clock.now), 3);
  EXPECT_TRUE(StreakAchievementUnlocked(d.save()));
  EXPECT_EQ(BoardScore(d.cloud.path(), "daily-streak"), 3);
}

}  // namespace
}  // namespace brevant
