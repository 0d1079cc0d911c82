// The local notification service: reminders scheduled for a time, each under a request code
// (scheduling a code again replaces its reminder), cancelled by code, and taken off the schedule
// as they fall due.
#pragma once

#include <string>
#include <vector>

#include "platform/system_time.h"

namespace brevant {

struct ScheduledReminder {
  int requestCode = 0;
  SystemTime due;
  std::string title;
  std::string key;                // the message's table key, looked up when it is shown
  std::vector<std::string> args;  // the message's placeholders
  std::string message;            // the message in the language of the day it was scheduled
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void Schedule(ScheduledReminder reminder) = 0;
  virtual void Cancel(int requestCode) = 0;
  // Every pending reminder, soonest first.
  virtual std::vector<ScheduledReminder> Pending() const = 0;
  // Takes every reminder due by `now` off the schedule and returns it, soonest first.
  virtual std::vector<ScheduledReminder> TakeDue(SystemTime now) = 0;
};

}  // namespace brevant
