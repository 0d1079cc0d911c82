// The save record's own rules: hints, daily data, the daily streak, the skip cooldown, after-read.
#include "persistence/save_data.h"

#include <algorithm>

#include "platform/math/mathf.h"

namespace brevant {

bool& IntBoolDictionary::operator[](int key) {
  const auto [it, added] = index_.try_emplace(key, entries_.size());
  if (added) entries_.emplace_back(key, false);
  return entries_[it->second].second;
}

const bool* IntBoolDictionary::Find(int key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : &entries_[it->second].second;
}

SerializedVector2::SerializedVector2(Vector2 v) : x(RoundHalfEven(v.x)), y(RoundHalfEven(v.y)) {}

SerializedVector::SerializedVector(Vector3 v)
    : x(RoundHalfEven(v.x)), y(RoundHalfEven(v.y)), z(RoundHalfEven(v.z)) {}

LeanHoleData::LeanHoleData(const HoleSaveView* h) {
  if (h == nullptr || (!h->isDaily && !h->complete)) return;
  hole = h->hole;
  bonusAwarded = h->holeBonusesAwarded;
  shrinkPositions.reserve(h->shrinkPositions.size());
  for (Vector2 p : h->shrinkPositions) shrinkPositions.emplace_back(p);
}

void SaveData::ModifyHints(int value) {
  hints += value;
  if (onHintsChanged != nullptr) onHintsChanged();
}

void SaveData::ResetDailyData() {
  dailyMoves = {};
  dailyUndoesUsed = 0;
  dailyComplete = false;
  viewedDaily = false;
}

namespace {

// The entries that make up the current streak: walking back from the newest, each calendar day
// counts once (two entries for one date, from a clock change or a second device, are one day
// played) and the walk ends at the first gap of two days or more.
struct StreakRun {
  int days = 0;
  std::size_t first = 0;  // the oldest entry of the run
};

StreakRun CurrentRun(const std::vector<std::int64_t>& entries, SystemTime now) {
  // Whole local calendar days, so a 23- or 25-hour day at a daylight-saving change still counts
  // as one day.
  std::int64_t prev = CalendarDay(LocalDate(now));
  std::vector<std::int64_t> counted;
  StreakRun run{0, entries.size()};
  for (std::size_t i = entries.size(); i-- > 0;) {
    const std::int64_t day = CalendarDay(UnpackDate(entries[i]));
    if (std::find(counted.begin(), counted.end(), day) == counted.end()) {
      if (prev - day > 1) break;
      counted.push_back(day);
      prev = day;
    }
    run.first = i;
  }
  run.days = static_cast<int>(counted.size());
  return run;
}

}  // namespace

int SaveData::GetCurrentDailyStreak(SystemTime now) {
  const int n = CurrentRun(lastDailiesCompleted, now).days;
  if (n > highestDailyStreak) highestDailyStreak = n;
  return n;
}

void SaveData::LogDailyCompleted(SystemTime now) {
  const std::int64_t today = CalendarDay(LocalDate(now));
  const bool loggedToday =
      std::any_of(lastDailiesCompleted.begin(), lastDailiesCompleted.end(),
                  [today](std::int64_t e) { return CalendarDay(UnpackDate(e)) == today; });
  if (!loggedToday) lastDailiesCompleted.push_back(PackDate(LocalDate(now)));
  const StreakRun run = CurrentRun(lastDailiesCompleted, now);
  if (run.days > highestDailyStreak) highestDailyStreak = run.days;
  lastDailiesCompleted.erase(lastDailiesCompleted.begin(),
                             lastDailiesCompleted.begin() + static_cast<std::ptrdiff_t>(run.first));
  dailyBonusHintsToAward = std::clamp(run.days, 0, 5);
  numDaily += 1;
}

namespace {
constexpr auto kSkipCooldown = std::chrono::hours(6);
}

bool SaveData::CanSkip(SystemTime now) const {
  return NextSkip(now) <= std::chrono::system_clock::duration::zero();
}

std::chrono::system_clock::duration SaveData::NextSkip(SystemTime now) const {
  // Both sides on the local wall clock, as the cooldown was started on it.
  const std::int64_t elapsedTicks = LocalTime(now).ticks - lastSkipTime.ticks;
  const auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(elapsedTicks));
  return std::chrono::duration_cast<std::chrono::system_clock::duration>(kSkipCooldown) - elapsed;
}

void SaveData::OnDeserialized() {
  if (serialisedLastDailyTime != kNoDate) lastDailyTime = UnpackDate(serialisedLastDailyTime);
  if (serialisedLastSkipTime != kNoDate) lastSkipTime = UnpackDate(serialisedLastSkipTime);
}

}  // namespace brevant
