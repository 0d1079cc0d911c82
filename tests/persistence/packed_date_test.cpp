// Packed dates in several time zones, and the daily streak across a daylight-saving change.
#include "persistence/packed_date.h"

#include <gtest/gtest.h>

#include "persistence/save_data.h"
#include "platform/system_time.h"
#include "test_support.h"

namespace brevant {
namespace {

using namespace std::chrono;

// Builds an instant from UTC calendar fields, whatever zone is in force, so expected values do not
// depend on the conversions under test.
SystemTime Utc(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
  return sys_days{year{y} / month{m} / day{d}} + hours(h) + minutes(min);
}

// Ticks of a civil date and time on some wall clock.
std::int64_t Ticks(int y, unsigned m, unsigned d, int h = 0, int min = 0) {
  return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
             Utc(y, m, d, h, min).time_since_epoch())
             .count() +
         kUnixEpochTicks;
}

TEST(PackedDate, KindsAndBits) {
  // In UTC the local conversion shifts nothing, so packing a Local date changes only the kind
  // bits.
  test::ScopedTimeZone zone("UTC");
  const std::int64_t t = Ticks(2024, 3, 5, 6, 7);
  EXPECT_EQ(PackDate({t, DateKind::Unspecified}), t);
  // The kind sits above the ticks: Unspecified sets neither top bit, Utc sets bit 62 and Local
  // sets bit 63. Bit 63 is the sign bit, which is why packed local dates are negative.
  EXPECT_EQ(PackDate({t, DateKind::Utc}), t | (std::int64_t{1} << 62));
  const std::int64_t local = PackDate({t, DateKind::Local});
  EXPECT_LT(local, 0);
  EXPECT_EQ(static_cast<std::uint64_t>(local), static_cast<std::uint64_t>(t) | (1ull << 63));
  for (DateKind kind : {DateKind::Unspecified, DateKind::Utc, DateKind::Local})
    EXPECT_EQ(UnpackDate(PackDate({t, kind})), (DateTime{t, kind}));
  EXPECT_EQ(Ticks(1970, 1, 1), kUnixEpochTicks);
}

TEST(PackedDate, LocalTimesAreStoredAsTheirUtcInstant) {
  const SystemTime instant = Utc(2024, 7, 1, 12, 30);
  const struct {
    const char* tz;
    std::int64_t localTicks;
  } cases[] = {
      {"UTC", Ticks(2024, 7, 1, 12, 30)},
      {"America/New_York", Ticks(2024, 7, 1, 8, 30)},    // EDT, -4
      {"Asia/Kolkata", Ticks(2024, 7, 1, 18, 0)},        // +5:30
      {"Pacific/Kiritimati", Ticks(2024, 7, 2, 2, 30)},  // +14, next day
  };
  for (const auto& c : cases) {
    test::ScopedTimeZone zone(c.tz);
    const DateTime local = LocalTime(instant);
    EXPECT_EQ(local, (DateTime{c.localTicks, DateKind::Local})) << c.tz;
    const std::int64_t packed = PackDate(local);
    // The stored ticks are the same instant whatever the zone.
    EXPECT_EQ(packed & ~(std::int64_t{3} << 62), Ticks(2024, 7, 1, 12, 30)) << c.tz;
    EXPECT_EQ(UnpackDate(packed), local) << c.tz;
    EXPECT_EQ(ToInstant(local), instant) << c.tz;
  }
}

TEST(PackedDate, TheRepeatedHourAtTheEndOfDaylightSavingKeepsItsInstant) {
  test::ScopedTimeZone zone("America/New_York");
  // 01:30 EDT and 01:30 EST, an hour apart, on the same wall clock.
  const SystemTime first = Utc(2024, 11, 3, 5, 30);
  const SystemTime second = Utc(2024, 11, 3, 6, 30);
  // The wall-clock values compare equal, so they cannot tell the two instants apart. That is why
  // the packing below starts from the instant, through PackLocalTime, and not from a LocalTime
  // result.
  EXPECT_EQ(LocalTime(first), LocalTime(second));
  const struct {
    SystemTime instant;
    std::int64_t utcTicks;
  } cases[] = {{first, Ticks(2024, 11, 3, 5, 30)}, {second, Ticks(2024, 11, 3, 6, 30)}};
  for (const auto& c : cases) {
    const std::int64_t packed = PackLocalTime(c.instant);
    EXPECT_LT(packed, 0);
    EXPECT_EQ(packed & ~(std::int64_t{3} << 62), c.utcTicks);
    EXPECT_EQ(UnpackDate(packed), LocalTime(c.instant));
  }
  // On the wall clock the difference would be zero; in stored ticks the hour between the two is
  // kept.
  EXPECT_EQ(PackLocalTime(second) - PackLocalTime(first), kTicksPerHour);
}

TEST(PackedDate, ReadBackInAnotherZoneShowsThatZonesWallClock) {
  // Declared outside the block so that it outlives the Berlin zone, which ends before the Los
  // Angeles one is set. The stored 23:00 UTC then reads as 15:00 on the 10th, eight hours behind.
  std::int64_t packed;
  {
    test::ScopedTimeZone zone("Europe/Berlin");
    packed = PackDate(LocalTime(Utc(2024, 1, 10, 23, 0)));  // 00:00 on the 11th in Berlin
  }
  test::ScopedTimeZone zone("America/Los_Angeles");
  EXPECT_EQ(UnpackDate(packed), (DateTime{Ticks(2024, 1, 10, 15, 0), DateKind::Local}));
}

// The platform's local text of an instant (reminder schedules, their log lines) reads as the save
// record's: the same wall clock, whole seconds, in zones either side of UTC and across their
// daylight-saving changes.
TEST(PackedDate, ThePlatformsLocalTextOfAnInstantIsTheSaveRecordsText) {
  const SystemTime instants[] = {Utc(2024, 3, 31, 0, 59),
                                 Utc(2024, 3, 31, 1, 0),
                                 Utc(2024, 10, 27, 0, 30),
                                 Utc(2024, 10, 27, 1, 30),
                                 Utc(2026, 12, 31, 23, 59) + milliseconds(999),
                                 Utc(2040, 2, 29, 12, 0),
                                 Utc(1970, 1, 1)};
  for (const char* tz : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
    test::ScopedTimeZone zone(tz);
    for (SystemTime t : instants) EXPECT_EQ(FormatLocalTime(t), FormatDateTime(LocalTime(t))) << tz;
  }
  test::ScopedTimeZone berlin("Europe/Berlin");
  EXPECT_EQ(FormatLocalTime(Utc(2024, 7, 1, 12, 30) + milliseconds(700)), "2024-07-01 14:30:00");
}

TEST(DailyStreak, ThreeDaysAgoYesterdayToday) {
  for (const char* tz : {"UTC", "Australia/Sydney"}) {
    test::ScopedTimeZone zone(tz);
    const SystemTime now = Utc(2024, 5, 20, 3, 0);
    SaveData d;
    d.lastDailiesCompleted = {PackDate(LocalDate(now - days(3))),
                              PackDate(LocalDate(now - days(1)))};
    d.LogDailyCompleted(now);
    EXPECT_EQ(d.lastDailiesCompleted, (std::vector<std::int64_t>{PackDate(LocalDate(now - days(1))),
                                                                 PackDate(LocalDate(now))}))
        << tz;
    EXPECT_EQ(d.dailyBonusHintsToAward, 2) << tz;
    EXPECT_EQ(d.highestDailyStreak, 2) << tz;
    EXPECT_EQ(d.numDaily, 1) << tz;
  }
}

TEST(DailyStreak, CountsCalendarDaysAcrossDaylightSavingChanges) {
  const struct {
    const char* tz;
    SystemTime now;  // shortly after local midnight following a 23- or 25-hour day
    int streak;
  } cases[] = {
      // Europe/London: 2024-10-27 has 25 hours; 2024-03-31 has 23.
      {"Europe/London", Utc(2024, 10, 28, 0, 30), 3},
      {"Europe/London", Utc(2024, 3, 31, 23, 30), 3},
      {"America/New_York", Utc(2024, 11, 4, 5, 30), 3},
  };
  for (const auto& c : cases) {
    test::ScopedTimeZone zone(c.tz);
    SaveData d;
    // Solved on each of the two days before today, entered at local midnight as the game does.
    for (int back = 2; back >= 1; --back) {
      const DateTime today = LocalDate(c.now);
      d.lastDailiesCompleted.push_back(
          PackDate({today.ticks - back * kTicksPerDay, DateKind::Local}));
    }
    d.LogDailyCompleted(c.now);
    EXPECT_EQ(d.GetCurrentDailyStreak(c.now), c.streak) << c.tz;
  }
}

TEST(DailyStreak, AGapOfTwoDaysEndsItAndEachCalendarDayCountsOnce) {
  test::ScopedTimeZone zone("UTC");
  const SystemTime now = Utc(2024, 5, 20, 12);
  // Packs local midnight of the day that lies the given number of days before now; day(0) is
  // today.
  auto day = [&](int back) { return PackDate(LocalDate(now - days(back))); };
  // A run has to reach today or yesterday to count, since today's hole may still be solved.
  // Doubled or out-of-order entries neither lengthen nor break it: today, yesterday, today is 2.
  const struct {
    const char* why;
    std::vector<std::int64_t> entries;  // oldest first
    int streak;
  } cases[] = {
      {"two days ago only", {day(2)}, 0},
      {"yesterday keeps it", {day(1)}, 1},
      {"today twice (a second device)", {day(0), day(0)}, 1},
      {"yesterday, today twice", {day(1), day(0), day(0)}, 2},
      {"the clock set back and forward", {day(0), day(1), day(0)}, 2},
      {"a gap behind a doubled day", {day(3), day(1), day(1)}, 1},
  };
  for (const auto& c : cases) {
    SaveData d;
    d.lastDailiesCompleted = c.entries;
    EXPECT_EQ(d.GetCurrentDailyStreak(now), c.streak) << c.why;
    // Asking for the current streak also raises the stored best, so a fresh record ends with both
    // equal.
    EXPECT_EQ(d.highestDailyStreak, c.streak) << c.why;
  }
  SaveData best;
  best.highestDailyStreak = 7;
  best.lastDailiesCompleted = {day(0)};
  EXPECT_EQ(best.GetCurrentDailyStreak(now), 1);
  EXPECT_EQ(best.highestDailyStreak, 7) << "the best is only ever raised";
}

TEST(DailyStreak, SolvingADayAlreadyLoggedLogsItOnceAndKeepsTheRun) {
  test::ScopedTimeZone zone("UTC");
  const SystemTime now = Utc(2024, 5, 20, 12);
  auto day = [&](int back) { return PackDate(LocalDate(now - days(back))); };
  SaveData d;
  // Today came in from another device's save; three days ago lies before the run.
  d.lastDailiesCompleted = {day(3), day(1), day(1), day(0)};
  d.LogDailyCompleted(now);
  // Today is already there and is not added again, and the entry before the gap goes. The doubled
  // yesterday stays in the list but counts once, so the streak is 2 and not 3.
  EXPECT_EQ(d.lastDailiesCompleted, (std::vector<std::int64_t>{day(1), day(1), day(0)}));
  EXPECT_EQ(d.dailyBonusHintsToAward, 2);
  EXPECT_EQ(d.highestDailyStreak, 2);
  EXPECT_EQ(d.GetCurrentDailyStreak(now), 2);
}

TEST(SkipCooldown, SixHoursOnTheLocalClock) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  const SystemTime start = Utc(2024, 5, 20, 1);
  SaveData d;
  d.serialisedLastSkipTime = PackDate(LocalTime(start));
  // Runs after the packed field is set, as it would after a load, and before the cooldown is asked
  // about.
  d.OnDeserialized();
  EXPECT_FALSE(d.CanSkip(start + hours(5) + minutes(59)));
  EXPECT_TRUE(d.CanSkip(start + hours(6)));
  // Two hours into a six-hour wait leaves 240 minutes. Once the wait is over the result goes
  // negative instead of stopping at zero, as the next check shows.
  EXPECT_EQ(duration_cast<minutes>(d.NextSkip(start + hours(2))), minutes(240));
  EXPECT_LT(d.NextSkip(start + hours(7)).count(), 0);
}

}  // namespace
}  // namespace brevant
