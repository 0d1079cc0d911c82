// Reminders: what is planned for a save at a local time (each daily reminder under its own code),
// and in the headless game the schedule written into the data folder when the game goes to the
// background, listed by brevant-cli, shown as a notice when one falls due while the game runs,
// and cancelled whole when the game comes back.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "daily_game.h"
#include "persistence/reminder_plan.h"
#include "platform/local/file_notifications.h"
#include "platform/scene/scene.h"
#include "ui/panels/panel_notification.h"

namespace brevant {
namespace {

using test::LocalInstant;

// Checks reminders at three depths: the plan computed from a save and a local time, the schedule
// file that a running game writes and empties, and the notification service working on that file
// alone. Record builds the saves for the plan and game tests, and kToday is the day each due time
// is counted from. The game tests move the clock by hand and pause or resume the scene, then read
// the file back through Schedule. A request code identifies a reminder throughout, so codes must
// not collide within a plan.
const CalendarDate kToday{2026, 12, 17};

// A save on campaign hole `hole` whose daily streak ends with `streakDays` days up to today (or
// up to yesterday when today's daily is not done).
SaveData Record(int hole, int streakDays, bool doneToday) {
  SaveData s = test::RecordOnHole(hole);
  s.dailyComplete = doneToday;
  const int last = doneToday ? 0 : 1;
  for (int k = last + streakDays - 1; k >= last; --k)
    s.lastDailiesCompleted.push_back(
        PackDate(LocalDate(LocalInstant(kToday) - std::chrono::hours(24 * k))));
  return s;
}

struct Expected {
  int code;
  // Whole hours, multiplied by 3600 before being compared with the plan's seconds. From 21:00, 11
  // is 08:00 tomorrow, 21 is 18:00 tomorrow and 35 is 08:00 the day after.
  std::int64_t hoursFromNow;
  std::string key;
  std::vector<std::string> args;
};

TEST(ReminderPlan, DailyRemindersByTheHourAndTheStreakEachUnderItsOwnCodeAndTheMilestone) {
  const struct {
    const char* what;
    int hour, hole, streak;
    bool done;
    std::vector<Expected> plan;
  } cases[] = {
      {"21:00, done, a streak of 2",
       21,
       8,
       2,
       true,
       {{1, 11, "NOTIFY_DAILY_NOW_STREAK", {"3"}},
        {3, 35, "NOTIFY_DAILY_NOW", {}},
        {4, 21, "NOTIFY_DAILY_SOON_STREAK", {"6"}}}},
      {"21:00, done, a streak of 4: the last morning that counts the streak",
       21,
       8,
       4,
       true,
       {{1, 11, "NOTIFY_DAILY_NOW_STREAK", {"5"}},
        {3, 35, "NOTIFY_DAILY_NOW", {}},
        {4, 21, "NOTIFY_DAILY_SOON_STREAK", {"6"}}}},
      {"21:00, done, a streak of 5: no streak count in the morning",
       21,
       8,
       5,
       true,
       {{1, 11, "NOTIFY_DAILY_NOW", {}},
        {3, 35, "NOTIFY_DAILY_NOW", {}},
        {4, 21, "NOTIFY_DAILY_SOON_STREAK", {"6"}}}},
      {"19:00, not done, a streak of 3: 18:00 has gone", 19, 8, 3, false, {}},
      {"10:00, not done, a streak of 1: the evening warning",
       10,
       8,
       1,
       false,
       {{4, 8, "NOTIFY_DAILY_SOON_STREAK", {"6"}}}},
      {"10:00, not done, no streak", 10, 8, 0, false, {}},
      {"hole 42: 8 holes to 50",
       10,
       42,
       0,
       false,
       {{2, 120, "NOTIFY_LONG_MILESTONE", {"8", "50"}}}},
      {"hole 50: a milestone reached", 10, 50, 0, false, {}},
      {"hole 39: too far from 50", 10, 39, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SaveData save = Record(c.hole, c.streak, c.done);
    const auto plan = PlanReminders(save, LocalInstant(kToday, c.hour));
    ASSERT_EQ(plan.size(), c.plan.size());
    std::set<int> codes;
    for (size_t i = 0; i < plan.size(); ++i) {
      EXPECT_EQ(plan[i].requestCode, c.plan[i].code) << i;
      EXPECT_EQ(plan[i].secondsFromNow, c.plan[i].hoursFromNow * 3600) << i;
      EXPECT_EQ(plan[i].key, c.plan[i].key) << i;
      EXPECT_EQ(plan[i].args, c.plan[i].args) << i;
      codes.insert(plan[i].requestCode);
    }
    EXPECT_EQ(codes.size(), plan.size()) << "one code a reminder";
  }
}

// Keeps the order of the list, so comparing codes also checks which reminder comes first.
std::vector<int> Codes(const std::vector<ScheduledReminder>& v) {
  std::vector<int> codes;
  for (const auto& r : v) codes.push_back(r.requestCode);
  return codes;
}

// A failed read is recorded as a test failure before the empty list is returned, so it cannot pass
// for an empty schedule.
std::vector<ScheduledReminder> Schedule(const test::DailyGame& d) {
  std::string error;
  auto s = ReadReminderSchedule(d.data.path() / kReminderFileName, error);
  EXPECT_TRUE(s) << error;
  return s ? *s : std::vector<ScheduledReminder>{};
}

TEST(RemindersInTheGame, ScheduledAtPauseListedByTheToolShownWhenDueAndAllCancelledOnResume) {
  test::DailyGame d;
  SaveData record = Record(8, 2, true);
  record.firstDaily = false;
  record.lastDailyTime = LocalDate(LocalInstant(kToday));
  record.serialisedLastDailyTime = PackDate(record.lastDailyTime);
  record.notification_asked = record.notification_accepted = record.opt_notifications = true;
  test::PutSave(d.data.path(), record);
  d.clock.now = LocalInstant(kToday, 21);
  d.Launch();
  ASSERT_TRUE(d.g().StartPlaying());
  EXPECT_TRUE(Schedule(d).empty());

  d.g().scene().SetPaused(true);
  // Soonest first: 08:00 tomorrow, 18:00 tomorrow, 08:00 the day after.
  auto pending = Schedule(d);
  EXPECT_EQ(Codes(pending), (std::vector<int>{1, 4, 3}));
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].due, LocalInstant(test::DaysAfter(kToday, 1), 8));
  EXPECT_EQ(pending[0].title, "Brevant");
  EXPECT_EQ(pending[0].message, "Today's hole is ready. Play it for a 3-day streak!");
  EXPECT_EQ(pending[1].due, LocalInstant(test::DaysAfter(kToday, 1), 18));
  EXPECT_EQ(pending[2].due, LocalInstant(test::DaysAfter(kToday, 2), 8));

  const testing::ProcessResult listed =
      testing::RunProcess({BREVANT_CLI_PATH, "reminders", "--data-dir", d.data.path().string()});
  ASSERT_EQ(listed.status, 0) << listed.err;
  EXPECT_NE(listed.out.find("2026-12-18 08:00:00"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("NOTIFY_DAILY_SOON_STREAK"), std::string::npos) << listed.out;
  EXPECT_NE(listed.out.find("3-day streak"), std::string::npos) << listed.out;

  // The game left running in the background: the morning's reminder falls due and is shown.
  d.clock.now = LocalInstant(test::DaysAfter(kToday, 1), 8, 0, 1);
  d.g().Seconds(1.5f);
  ASSERT_TRUE(Panel_Notification::inst);
  ASSERT_FALSE(Panel_Notification::inst->shown.empty());
  EXPECT_EQ(Panel_Notification::inst->shown.back().key, "NOTIFY_DAILY_NOW_STREAK");
  EXPECT_EQ(Panel_Notification::inst->shown.back().formatParams, (std::vector<std::string>{"3"}));
  EXPECT_EQ(Codes(Schedule(d)), (std::vector<int>{4, 3}))
      << "shown once, and gone from the schedule";

  d.g().scene().SetPaused(false);
  EXPECT_TRUE(Schedule(d).empty()) << "every code cancelled on resume";
}

TEST(RemindersInTheGame, NothingIsScheduledWhenThePlayerDeclinedOrWasNeverAsked) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "declined" : "never asked");
    test::DailyGame d;
    // Hole 42 is near enough to 50 for a milestone reminder, so an empty schedule comes from the
    // missing consent and not from an empty plan.
    SaveData record = Record(42, 2, true);
    record.notification_asked = asked;
    test::PutSave(d.data.path(), record);
    d.clock.now = LocalInstant(kToday, 21);
    d.Launch();
    ASSERT_TRUE(d.g().StartPlaying());
    d.g().scene().SetPaused(true);
    EXPECT_TRUE(Schedule(d).empty());
    d.g().scene().SetPaused(false);
  }
}

TEST(ReminderSchedule, ADamagedScheduleIsReportedByTheToolAndReplacedByTheGame) {
  test::Folder data;
  // Each damaged entry is dropped on its own; the good one between them stands.
  const struct {
    const char* entry;
    const char* says;
  } damaged[] = {
      {R"({"code": 1})", "reminder 1 is dropped: no due time"},
      {R"({"code": 1, "due": 1900000000, "title": 7})", "reminder 2 is dropped: its title is not"},
      {R"({"code": 1, "due": 1900000000, "key": []})", "reminder 3 is dropped: its key is not"},
      {R"({"code": 1, "due": 1900000000, "message": {}})", "reminder 4 is dropped: its message"},
      {R"({"code": 1, "due": 9223372036854775807})", "reminder 5 is dropped: no due time"},
      {R"({"code": 99999999999, "due": 1900000000})", "reminder 6 is dropped: no request code"},
      {R"({"code": 1, "due": 1900000000, "args": [3]})", "reminder 7 is dropped: an argument"},
      {R"("a text")", "reminder 8 is dropped: not an object"},
  };
  std::string list = "[";
  for (const auto& d : damaged) list += std::string(d.entry) + ",";
  list += R"({"code": 2, "due": 1900000000, "key": "K", "message": "kept"}])";
  { std::ofstream(data.path() / kReminderFileName) << list; }
  const testing::ProcessResult listed =
      testing::RunProcess({BREVANT_CLI_PATH, "reminders", "--data-dir", data.path().string()});
  EXPECT_EQ(listed.status, 0) << listed.err;
  for (const auto& d : damaged)
    EXPECT_NE(listed.err.find(d.says), std::string::npos) << d.says << "\n" << listed.err;
  EXPECT_NE(listed.out.find("kept"), std::string::npos) << listed.out;
  {
    std::string error;
    auto kept = ReadReminderSchedule(data.path() / kReminderFileName, error);
    ASSERT_TRUE(kept) << error;
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ(kept->front().requestCode, 2);
  }
  { std::ofstream(data.path() / kReminderFileName) << "{\"code\": 1}"; }
  const testing::ProcessResult notAList =
      testing::RunProcess({BREVANT_CLI_PATH, "reminders", "--data-dir", data.path().string()});
  EXPECT_EQ(notAList.status, 1);
  EXPECT_NE(notAList.err.find(kReminderFileName), std::string::npos) << notAList.err;

  FileNotifications service(data.path() / kReminderFileName);
  EXPECT_TRUE(service.Pending().empty());
  const SystemTime at = LocalInstant(kToday, 8);
  service.Schedule(
      {1, at, "Brevant", "NOTIFY_DAILY_NOW", {}, "A new daily hole is waiting for you."});
  service.Schedule({1, at + std::chrono::hours(1), "Brevant", "NOTIFY_DAILY_NOW", {}, "again"});
  std::string error;
  auto read = ReadReminderSchedule(data.path() / kReminderFileName, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->size(), 1u) << "a code scheduled again replaces its reminder";
  EXPECT_EQ(read->front().message, "again");
  EXPECT_EQ(read->front().due, at + std::chrono::hours(1));
}

}  // namespace
}  // namespace brevant
