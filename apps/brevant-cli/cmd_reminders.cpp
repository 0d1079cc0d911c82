// brevant-cli reminders --data-dir DIR: the reminders the game scheduled in a data folder, soonest
// first, with their request codes.
#include <cstdio>

#include "command.h"
#include "platform/local/file_notifications.h"

namespace brevant::cli {
namespace {

int Run(const Args& args) {
  if (args.size() != 2 || args[0] != "--data-dir") throw UsageError("expected --data-dir DIR");
  const std::filesystem::path file = std::filesystem::path(args[1]) / kReminderFileName;
  std::string error;
  std::vector<std::string> dropped;
  auto schedule = ReadReminderSchedule(file, error, &dropped);
  for (const std::string& line : dropped)
    std::fprintf(stderr, "brevant-cli reminders: %s\n", line.c_str());
  if (!schedule) {
    std::fprintf(stderr, "brevant-cli reminders: %s\n", error.c_str());
    return 1;
  }
  if (schedule->empty()) {
    std::printf("no reminders scheduled in %s\n", file.string().c_str());
    return 0;
  }
  std::printf("%-4s %-19s %-24s %s\n", "code", "due (local)", "key", "message");
  for (const ScheduledReminder& r : *schedule)
    std::printf("%-4d %-19s %-24s %s\n", r.requestCode, FormatDateTime(LocalTime(r.due)).c_str(),
                r.key.c_str(), r.message.c_str());
  return 0;
}

const bool registered = RegisterCommand(
    {"reminders", "--data-dir DIR",
     "the reminders scheduled in a data folder, soonest first, with their codes", &Run});

}  // namespace
}  // namespace brevant::cli
