// The reminders set when the game goes to the background: the daily ones (to start or keep a
// streak) and the milestone one (a few holes short of a multiple of 50), each with its own
// request code, so a service that replaces by code keeps them all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/packed_date.h"

namespace brevant {

struct SaveData;

struct PlannedReminder {
  int requestCode = 0;
  std::int64_t secondsFromNow = 0;
  std::string key;                // the message's table key
  std::vector<std::string> args;  // its placeholders
};

inline constexpr int kMilestoneReminderCode = 2;
// 08:00 tomorrow, 08:00 the day after, and the evening warning for the streak.
inline constexpr int kDailyReminderCodes[] = {1, 3, 4};
inline constexpr int kAllReminderCodes[] = {1, 2, 3, 4};
inline constexpr const char* kReminderTitle = "Brevant";

// Whole seconds from `now` to the next local midnight on the wall clock.
std::int64_t SecondsToNextLocalMidnight(SystemTime now);

// The reminders to schedule at `now` for this save (reading the streak may raise its best).
std::vector<PlannedReminder> PlanReminders(SaveData& save, SystemTime now);

}  // namespace brevant
