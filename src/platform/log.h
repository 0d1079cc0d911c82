// The game's log: information, warning and error lines, kept for tests and echoed to stderr.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // The lines written since the last Clear (bounded: the oldest are dropped past 10,000).
  static std::vector<LogEntry> Entries();
  static void Clear();
  // True when some kept line of that level contains `text`.
  static bool Contains(std::string_view text, LogLevel level);
  static bool Contains(std::string_view text);

  // Lines at or above this level go to stderr; tests and tools raise it to stay quiet.
  static void SetEchoLevel(LogLevel level);
  static void SetEcho(bool on);

  // Every line, whatever the echo, is also handed to the sink when one is set (a log file);
  // an empty function removes it. The sink is called with the log locked: it must not log.
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
  static const char* LevelName(LogLevel level);
};

}  // namespace brevant
