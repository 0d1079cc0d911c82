// The log of a game run kept in a file of the data folder rather than shown in the terminal.
#pragma once

#include <filesystem>
#include <optional>

namespace brevant {

constexpr const char* kLogFileName = "brevant.log";
constexpr const char* kPreviousLogFileName = "brevant-prev.log";

// From now on every log line goes to `folder`/brevant.log (the previous run's log is kept as
// brevant-prev.log) and none to the terminal, where only what the program prints for the player
// appears. Returns the file; nothing, with the log left on the terminal, when it cannot be opened.
std::optional<std::filesystem::path> LogToFile(const std::filesystem::path& folder);

// Back to the terminal: the file is closed.
void StopLogFile();

}  // namespace brevant
