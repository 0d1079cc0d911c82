// Building the daily hole in the running game: for the local date at a fresh start, and again
// whenever the per-frame check finds it missing or of another date.
#include <chrono>
#include <string>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kDaysToUnixEpoch = kUnixEpochTicks / kTicksPerDay;

std::string DayMonthYear(CalendarDate d) {
  return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// The date-time a developer's daily date is stamped with: that date at the time of day of `now`.
DateTime OnDate(CalendarDate date, DateTime now) {
  using namespace std::chrono;
  const auto days =
      sys_days(year_month_day(year(date.year), month(static_cast<unsigned>(date.month)),
                              day(static_cast<unsigned>(date.day))))
          .time_since_epoch()
          .count();
  const std::int64_t timeOfDay = now.ticks % kTicksPerDay;
  return {(days + kDaysToUnixEpoch) * kTicksPerDay + timeOfDay, DateKind::Local};
}

}  // namespace

CalendarDate CalendarDateOf(const DateTime& date) {
  using namespace std::chrono;
  const std::int64_t dayNumber = date.ticks / kTicksPerDay - kDaysToUnixEpoch;
  const year_month_day ymd{sys_days(days(dayNumber))};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

CalendarDate LocalCalendarDate(SystemTime instant) { return CalendarDateOf(LocalTime(instant)); }

LM& LMDaily::lm() { return static_cast<LM&>(*this); }
const LM& LMDaily::lm() const { return static_cast<const LM&>(*this); }

CalendarDate LMDaily::DailyDateAt(SystemTime now) const {
  return developerDailyDate ? *developerDailyDate : LocalCalendarDate(now);
}

bool LMDaily::DailyIsOutOfDate(SystemTime now) const {
  const LM& m = lm();
  if (!m.currentDaily) return true;
  return m.saveData && CalendarDateOf(m.saveData->lastDailyTime) != DailyDateAt(now);
}

void LMDaily::CheckDaily(long long frameCount) {
  LM& m = lm();
  if (frameCount % 10 != 0 || m.state != GameState::Playing || m.isSwitching || dailyBuildInProcess)
    return;
  // Tools and tests that drive holes themselves have no daily to keep.
  if (!m.runsLevelFlow || !m.gm || !m.saveData) return;
  const SystemTime now = m.gm->GetNowTime();
  if (DailyIsOutOfDate(now)) m.StartRoutine(GenerateNewDaily(now));
}

Routine LMDaily::GenerateNewDaily(SystemTime now) {
  LM& m = lm();
  if (dailyBuildInProcess || !m.saveData) co_return;
  dailyBuildInProcess = true;
  // However the build ends, the next one may start.
  struct EndOfBuild {
    LM* lm;
    ~EndOfBuild() {
      if (LM::inst == lm) lm->dailyBuildInProcess = false;
    }
  } buildEnd{&m};
  SaveData& save = *m.saveData;

  Log::Error(std::string("Daily? Data missing? ") + (m.currentDaily ? "False" : "True"));
  const CalendarDate held = CalendarDateOf(save.lastDailyTime), date = DailyDateAt(now);
  Log::Warning("Was daily for " + DayMonthYear(held));
  Log::Warning("Generating new daily for " + DayMonthYear(date));
  bool today = true;
  if (held != date) {
    Log::Warning("date doesn't match, this is a new daily");
    if (developerDailyDate) {
      save.lastDailyTime = OnDate(date, LocalTime(now));
      save.serialisedLastDailyTime = PackDate(save.lastDailyTime);
    } else {
      save.lastDailyTime = LocalTime(now);
      save.serialisedLastDailyTime = PackLocalTime(now);
    }
    save.ResetDailyData();
    today = false;
  }
  const std::optional<LeanHoleData> solved = save.dailyHoleData;

  if (m.currentGameType == GameType::Daily) {
    Log::Warning(
        "Attempting to swap out daily level while I'm currently in a daily level - need to pop a "
        "dialogue to "
        "explain to the player wtf is happening");
    // The player goes back to the campaign before the hole under them is replaced.
    co_await SetCampaign_Now();
    co_await Wait(1);
  }

  // Builds save as they go; a save now would record the daily half built. The build costs a
  // few milliseconds: made within this frame (as the boot builds its holes), it keeps saves
  // waiting for one frame rather than for the hundreds a build spread over frames takes.
  if (m.gm) m.gm->SetBlockSave(true);
  const bool wasAtOnce = m.aiActive;
  m.aiActive = true;
  co_await m.GenerateDailyHole(date);
  m.aiActive = wasAtOnce;
  if (m.currentDaily && today && solved && save.dailyComplete) {
    m.ProcessHoleData(*m.currentDaily, *solved);
    m.currentDaily->complete = true;
    Log::Info("Processing daily hole data " + std::to_string(solved->shrinkPositions.size()));
  }
  if (m.gm) m.gm->SetBlockSave(false);
  // A new day's daily replaces the last one's play and land in the save at once: until then the
  // file would still hold a solved daily of another date.
  if (!today) m.SaveGame(false, false);
}

Routine LMDaily::StartDeveloperDaily() {
  LM& m = lm();
  co_await m.StartGame();
  // The saved campaign moves are replayed first: the switch clears the board they are laid on.
  while (m.rebuildingLevel) co_await NextFrame();
  co_await SetDaily_Now();
}

}  // namespace brevant
