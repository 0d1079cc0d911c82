// Calendar dates as the save record stores them: 64-bit packed ticks with a kind, local time by TZ.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/system_time.h"

namespace brevant {

// How a date's ticks are to be read. The numbers are the two top bits of a packed date.
enum class DateKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time: 100-nanosecond ticks since 0001-01-01 00:00:00 on the wall clock of its kind
// (for Local, the device's local wall clock).
struct DateTime {
  std::int64_t ticks = 0;
  DateKind kind = DateKind::Unspecified;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerHour = 3600 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Ticks from 0001-01-01 to 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The stored value that stands for "no date".
inline constexpr std::int64_t kNoDate = -1;

// Packs a date: a local time is converted to its UTC instant and flagged in bit 63, a UTC time
// flagged in bit 62, an unspecified time stored as its ticks alone.
std::int64_t PackDate(DateTime date);
// The packed date of an instant's local time, from the instant itself: a wall-clock time in the
// hour repeated when daylight saving ends would otherwise be read as the wrong one of the two.
std::int64_t PackLocalTime(SystemTime instant);
// The reverse: a local-flagged value comes back on today's local wall clock under the current TZ.
DateTime UnpackDate(std::int64_t packed);

// The local wall-clock time of an instant, and local midnight of that instant's calendar day.
DateTime LocalTime(SystemTime instant);
DateTime LocalDate(SystemTime instant);
// The UTC ticks of a packed date's instant, read from the stored ticks where they are UTC.
std::int64_t PackedUtcTicks(std::int64_t packed);
// The UTC instant of a date (a local date through the TZ rules; unspecified counts as local).
SystemTime ToInstant(DateTime date);
// The instant's ticks, UTC, for ordering packed dates of any kind.
std::int64_t UtcTicks(DateTime date);
// Whole days since 0001-01-01 of the date's own wall clock.
std::int64_t CalendarDay(DateTime date);

// "yyyy-MM-dd HH:mm:ss" on the date's own wall clock, for log lines.
std::string FormatDateTime(DateTime date);

}  // namespace brevant
