// brevant-cli reminders --data-dir DIR: the reminders the game scheduled in a data folder, soonest
// first, with their request codes.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "command.h"
#include "persistence/packed_date.h"
#include "platform/local/file_notifications.h"

namespace brevant::cli {
namespace {

int Run(const std::string& dataDir) {
  // An empty name would read the working folder's schedule; a file is no data folder.
  std::error_code ec;
  if (dataDir.empty() || !std::filesystem::is_directory(dataDir, ec)) {
    std::fprintf(stderr, "brevant-cli reminders: %s is not a data folder\n",
                 dataDir.empty() ? "''" : dataDir.c_str());
    return 1;
  }
  const std::filesystem::path file = std::filesystem::path(dataDir) / kReminderFileName;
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

CommandRun Define(CLI::App& command) {
  auto dataDir = std::make_shared<std::string>();
  command.add_option("--data-dir", *dataDir, "the game's data folder")
      ->required()
      ->type_name("DIR")
      ->check(command_line::NotEmpty());
  return [dataDir] { return Run(*dataDir); };
}

const bool registered = RegisterCommand(
    {"reminders", "--data-dir DIR",
     "the reminders scheduled in a data folder, soonest first, with their codes", &Define});

}  // namespace
}  // namespace brevant::cli
