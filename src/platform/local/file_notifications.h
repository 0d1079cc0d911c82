// The desktop's local notification service: the schedule kept in the data folder
// ("reminders.json", rewritten whole and atomically at every change) so it outlives the game
// and the command-line tool can list it.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/local_notifications.h"

namespace brevant {

inline constexpr const char* kReminderFileName = "reminders.json";

class FileNotifications : public LocalNotifications {
 public:
  // Reads the schedule at `file`; a missing file is an empty schedule, a damaged one is logged
  // and replaced at the next change.
  explicit FileNotifications(std::filesystem::path file);
  void Schedule(ScheduledReminder reminder) override;
  void Cancel(int requestCode) override;
  std::vector<ScheduledReminder> Pending() const override { return pending_; }
  std::vector<ScheduledReminder> TakeDue(SystemTime now) override;

 private:
  void Write() const;
  std::filesystem::path file_;
  std::vector<ScheduledReminder> pending_;  // soonest first
};

// The schedule stored at `file`: empty when there is none, nothing when it is refused or is not
// a list (`error` names the file and says why). An entry with a field missing, of the wrong type
// or out of range is dropped with a warning (also added to `dropped` when given); the rest stand.
std::optional<std::vector<ScheduledReminder>> ReadReminderSchedule(
    const std::filesystem::path& file, std::string& error,
    std::vector<std::string>* dropped = nullptr);

}  // namespace brevant
