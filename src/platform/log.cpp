// Log storage and echo.
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace brevant {
namespace {

// Keeps one process-wide list of log lines behind a mutex that writes, queries and setting changes
// take in turn. A write stores its line first, then hands it to the sink, then echoes it to stderr
// if its level reaches the threshold, so the echo settings never affect what is kept.
struct LogState {
  std::mutex mutex;
  std::vector<LogEntry> entries;
  LogLevel echoLevel = LogLevel::Warning;
  bool echo = true;
  Log::Sink sink;
};

// Built on the first call, so logging already works from static initialisers in other files.
LogState& State() {
  static LogState state;
  return state;
}

constexpr size_t kMaxEntries = 10000;

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.entries.size() >= kMaxEntries)
    s.entries.erase(s.entries.begin(), s.entries.begin() + kMaxEntries / 10);
  s.entries.push_back({level, std::string(message)});
  if (s.sink) s.sink(level, message);
  if (s.echo && level >= s.echoLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
  }
}

std::vector<LogEntry> Log::Entries() {
  std::lock_guard lock(State().mutex);
  return State().entries;
}

void Log::Clear() {
  std::lock_guard lock(State().mutex);
  State().entries.clear();
}

bool Log::Contains(std::string_view text, LogLevel level) {
  std::lock_guard lock(State().mutex);
  for (const LogEntry& e : State().entries)
    if (e.level == level && e.message.find(text) != std::string::npos) return true;
  return false;
}

bool Log::Contains(std::string_view text) {
  std::lock_guard lock(State().mutex);
  for (const LogEntry& e : State().entries)
    if (e.message.find(text) != std::string::npos) return true;
  return false;
}

void Log::SetEchoLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().echoLevel = level;
}

void Log::SetEcho(bool on) {
  std::lock_guard lock(State().mutex);
  State().echo = on;
}

void Log::SetSink(Sink sink) {
  std::lock_guard lock(State().mutex);
  State().sink = std::move(sink);
}

}  // namespace brevant
