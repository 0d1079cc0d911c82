// What to remind the player of, and when, from the save and the local time.
#include "persistence/reminder_plan.h"

#include <algorithm>

#include "persistence/save_data.h"

namespace brevant {
namespace {

constexpr std::int64_t kHour = 3600;

}  // namespace

std::int64_t SecondsToNextLocalMidnight(SystemTime now) {
  // Today's midnight plus one day, less the present wall-clock time: at 22:30:00 this leaves 5,400
  // seconds.
  const std::int64_t left = LocalDate(now).ticks + kTicksPerDay - LocalTime(now).ticks;
  return std::max<std::int64_t>(0, left / kTicksPerSecond);
}

std::vector<PlannedReminder> PlanReminders(SaveData& save, SystemTime now) {
  std::vector<PlannedReminder> plan;
  const int streak = save.GetCurrentDailyStreak(now);
  const std::int64_t toMidnight = SecondsToNextLocalMidnight(now);
  if (toMidnight >= 1) {
    std::int64_t evening = 0;  // when to warn that the streak is about to end; 0: no warning
    if (save.dailyComplete) {
      if (streak >= 1 && streak <= 4)
        plan.push_back({kDailyReminderCodes[0],
                        toMidnight + 8 * kHour,
                        "NOTIFY_DAILY_NOW_STREAK",
                        {std::to_string(streak + 1)}});
      else plan.push_back({kDailyReminderCodes[0], toMidnight + 8 * kHour, "NOTIFY_DAILY_NOW", {}});
      plan.push_back({kDailyReminderCodes[1], toMidnight + 32 * kHour, "NOTIFY_DAILY_NOW", {}});
      evening = toMidnight + 18 * kHour;
    } else if (streak >= 1) {
      evening = toMidnight - 6 * kHour;
    }
    if (streak >= 1 && evening >= 1)
      plan.push_back({kDailyReminderCodes[2], evening, "NOTIFY_DAILY_SOON_STREAK", {"6"}});
  }
  const int next = (save.hole + 49) / 50 * 50;
  const int togo = next - save.hole;
  if (togo >= 1 && togo <= 10)
    plan.push_back({kMilestoneReminderCode,
                    5 * 24 * kHour,
                    "NOTIFY_LONG_MILESTONE",
                    {std::to_string(togo), std::to_string(next)}});
  return plan;
}

}  // namespace brevant
