// The local wall-clock text of an instant.
#include "platform/system_time.h"

#include <cstdio>
#include <ctime>

namespace brevant {

std::string FormatLocalTime(SystemTime instant) {
  const auto since = std::chrono::floor<std::chrono::seconds>(instant.time_since_epoch());
  const std::time_t t = static_cast<std::time_t>(since.count());
  std::tm tm{};
  if (localtime_r(&t, &tm) == nullptr) gmtime_r(&t, &tm);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

}  // namespace brevant
