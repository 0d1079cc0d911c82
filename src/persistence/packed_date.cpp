// Packed dates and the local-time conversions behind them (through the C library's TZ rules).
#include "persistence/packed_date.h"

#include <cstdio>
#include <ctime>

namespace brevant {
namespace {

constexpr std::uint64_t kLocalFlag = 1ull << 63;
constexpr std::uint64_t kUtcFlag = 1ull << 62;
// The low 62 bits, which hold the ticks once both kind flags are cleared.
constexpr std::uint64_t kTicksMask = kUtcFlag - 1;

// Days from 1970-01-01 to a proleptic Gregorian civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end of its year.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted by 399 first to land in the
  // 400-year era below: year -1 gives era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Maps March to 0 and February to 11, then counts the days before that month. For 1970-01-01 the
  // month term is 10, giving day 306 of March-based year 1969; the return line then comes to
  // exactly 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month, day;
};

Civil CivilFromDays(std::int64_t z) {
  // Moves the origin from 1970-01-01 to 0000-03-01, the start of an era, undoing the subtraction
  // at the end of DaysFromCivil.
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far in the era, so that dividing by 365 gives a year from 0
  // to 399 even on the era's last day.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // The year was counted from March, so January and February are handed back to the following
  // calendar year.
  return {y + (m <= 2), m, d};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// UTC ticks -> local wall ticks through localtime_r.
std::int64_t UtcToLocalTicks(std::int64_t utcTicks) {
  const std::int64_t unixTicks = utcTicks - kUnixEpochTicks;
  const std::int64_t seconds = FloorDiv(unixTicks, kTicksPerSecond);
  // Because the seconds were floored, the fraction is never negative, even before 1970: -1 tick
  // splits into second -1 and fraction 9,999,999.
  const std::int64_t fraction = unixTicks - seconds * kTicksPerSecond;
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // If the C library cannot convert the time, the UTC ticks are returned unshifted.
  if (localtime_r(&t, &tm) == nullptr) return utcTicks;
  const std::int64_t days = DaysFromCivil(tm.tm_year + 1900, static_cast<unsigned>(tm.tm_mon + 1),
                                          static_cast<unsigned>(tm.tm_mday));
  // Counts the local calendar fields as though they were UTC, which yields wall-clock seconds
  // without having to look up the zone's offset.
  const std::int64_t secs = days * 86400 + tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
  return secs * kTicksPerSecond + fraction + kUnixEpochTicks;
}

// Local wall ticks -> UTC ticks through mktime (daylight saving decided by the TZ rules).
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
  const std::int64_t unixTicks = localTicks - kUnixEpochTicks;
  const std::int64_t seconds = FloorDiv(unixTicks, kTicksPerSecond);
  const std::int64_t fraction = unixTicks - seconds * kTicksPerSecond;
  const std::int64_t days = FloorDiv(seconds, 86400);
  const std::int64_t secOfDay = seconds - days * 86400;
  const Civil c = CivilFromDays(days);
  std::tm tm{};
  tm.tm_year = static_cast<int>(c.year - 1900);
  tm.tm_mon = static_cast<int>(c.month) - 1;
  tm.tm_mday = static_cast<int>(c.day);
  tm.tm_hour = static_cast<int>(secOfDay / 3600);
  tm.tm_min = static_cast<int>(secOfDay / 60 % 60);
  tm.tm_sec = static_cast<int>(secOfDay % 60);
  // A negative value makes mktime work out daylight saving itself; the zero left by the
  // initialiser would declare the time to be standard time.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  return static_cast<std::int64_t>(t) * kTicksPerSecond + fraction + kUnixEpochTicks;
}

std::int64_t InstantUtcTicks(SystemTime instant) {
  const auto since =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          instant.time_since_epoch());
  return since.count() + kUnixEpochTicks;
}

}  // namespace

std::int64_t PackDate(DateTime date) {
  switch (date.kind) {
    case DateKind::Local:
      return static_cast<std::int64_t>(
          (static_cast<std::uint64_t>(LocalToUtcTicks(date.ticks)) & kTicksMask) | kLocalFlag);
    case DateKind::Utc:
      return static_cast<std::int64_t>((static_cast<std::uint64_t>(date.ticks) & kTicksMask) |
                                       kUtcFlag);
    case DateKind::Unspecified:
      break;
  }
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(date.ticks) & kTicksMask);
}

std::int64_t PackLocalTime(SystemTime instant) {
  return static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(InstantUtcTicks(instant)) & kTicksMask) | kLocalFlag);
}

DateTime UnpackDate(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  // kNoDate has every bit set and would be taken for a local date here, so OnDeserialized compares
  // against it before unpacking.
  if ((bits & kLocalFlag) != 0) return {UtcToLocalTicks(ticks), DateKind::Local};
  if ((bits & kUtcFlag) != 0) return {ticks, DateKind::Utc};
  return {ticks, DateKind::Unspecified};
}

std::int64_t PackedUtcTicks(std::int64_t packed) {
  const auto bits = static_cast<std::uint64_t>(packed);
  // Flagged values already hold UTC ticks. Going through UnpackDate and back would pass through
  // the wall clock, where the two passes of a repeated hour look the same.
  if ((bits & (kLocalFlag | kUtcFlag)) != 0) return static_cast<std::int64_t>(bits & kTicksMask);
  return UtcTicks(UnpackDate(packed));
}

DateTime LocalTime(SystemTime instant) {
  return {UtcToLocalTicks(InstantUtcTicks(instant)), DateKind::Local};
}

DateTime LocalDate(SystemTime instant) {
  DateTime local = LocalTime(instant);
  // Drops the time of day by flooring to a whole day: 15:30 on a date becomes 00:00 on that date,
  // still of kind Local.
  local.ticks = FloorDiv(local.ticks, kTicksPerDay) * kTicksPerDay;
  return local;
}

std::int64_t UtcTicks(DateTime date) {
  // An unspecified date takes the local branch as well, so PackedUtcTicks and ToInstant treat it
  // as local time.
  return date.kind == DateKind::Utc ? date.ticks : LocalToUtcTicks(date.ticks);
}

SystemTime ToInstant(DateTime date) {
  const std::int64_t unixTicks = UtcTicks(date) - kUnixEpochTicks;
  return SystemTime(std::chrono::duration_cast<SystemTime::duration>(
      std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(unixTicks)));
}

std::int64_t CalendarDay(DateTime date) { return FloorDiv(date.ticks, kTicksPerDay); }

std::string FormatDateTime(DateTime date) {
  const std::int64_t seconds = FloorDiv(date.ticks, kTicksPerSecond);
  const std::int64_t days = FloorDiv(seconds, 86400);
  const std::int64_t secOfDay = seconds - days * 86400;
  const Civil c = CivilFromDays(days - kUnixEpochTicks / kTicksPerDay);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02u %02lld:%02lld:%02lld",
                static_cast<long long>(c.year), c.month, c.day,
                static_cast<long long>(secOfDay / 3600), static_cast<long long>(secOfDay / 60 % 60),
                static_cast<long long>(secOfDay % 60));
  return buf;
}

}  // namespace brevant
