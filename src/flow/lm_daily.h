// The daily hole in the running game: building it for the local date (and again when the date
// changes), and switching between the campaign and the daily. LM inherits it; the operations are
// defined in this folder (lm_daily.cpp, lm_daily_switch.cpp).
#pragma once

#include <optional>

#include "generation/calendar_date.h"
#include "persistence/packed_date.h"
#include "platform/math/vector.h"
#include "platform/scene/routine.h"

namespace brevant {

class LM;

class LMDaily {
 public:
  // The camera's orthographic size when the player went to the daily; -1 before the first switch.
  float cachedCamOrth = -1;
  // Where the camera rig stood over the campaign hole when the player went to the daily.
  std::optional<Vector3> cachedCamRig;
  // A daily build is under way: a second one would destroy the hole the first is still building.
  bool dailyBuildInProcess = false;
  // A developer start (--daily [D]): no splash and no tap; the game opens on the daily once it
  // is loaded, of this date instead of today's when one is given.
  bool developerStartsDaily = false;
  bool askingAboutReminders = false;  // the question waits for the board to be free
  std::optional<CalendarDate> developerDailyDate;

  // --- Building the daily (lm_daily.cpp) ---
  // Builds the daily hole of `now`'s local date in place of the one held, resetting the saved
  // play of the daily when the date is a new one; a solved daily of the same date comes back
  // with its shrunken ground.
  Routine GenerateNewDaily(SystemTime now);
  // The date the daily is built for at `now`: the local date, or the developer's date.
  CalendarDate DailyDateAt(SystemTime now) const;
  // No daily hole is held, or the one held is not of the date the daily is built for at `now`.
  bool DailyIsOutOfDate(SystemTime now) const;
  // The per-frame check: on every tenth frame of play, starts the build when the daily is out
  // of date.
  void CheckDaily(long long frameCount);

  // --- Switching (lm_daily_switch.cpp) ---
  // The daily and campaign buttons: start the switch unless a switch, a replay, a reset, a skip
  // or a completion is running, or the player is already in that mode.
  void SwitchToDaily();
  void SwitchToCampaign();
  Routine SetDaily_Now();
  Routine SetCampaign_Now();
  // The question whether reminders are wanted, asked once back from a first solved daily: not
  // over the re-run finish of a solved campaign hole nor inside the switch, but once the board
  // is the player's again (every screen closed, no finish, switch or build running).
  Routine AskAboutRemindersWhenFree();
  // The developer start: the first tap's steps, then the daily.
  Routine StartDeveloperDaily();

 private:
  LM& lm();
  const LM& lm() const;
  // The switches refuse while one of the level's long actions runs.
  bool CanSwitchNow() const;
};

// The local calendar date of an instant, and the date a stored date-time falls on.
CalendarDate LocalCalendarDate(SystemTime instant);
CalendarDate CalendarDateOf(const DateTime& date);

}  // namespace brevant
