// The countdown to the next daily and the choice of the streak line.
#include "ui/screens/daily_countdown.h"

#include "persistence/reminder_plan.h"

namespace brevant {
namespace {

// The unit letters stand back from the numbers.
std::string Unit(char letter) { return std::string("<color=#cccccc>") + letter + "</color>"; }

}  // namespace

Countdown TimeToNextDaily(SystemTime now) {
  // Wall-clock times, so the countdown reaches zero as the calendar turns, whatever the clock did
  // in between (a daylight-saving change gives or takes an hour of the wait, not of the reading).
  const std::int64_t seconds = SecondsToNextLocalMidnight(now);
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

std::string CountdownText(Countdown left, std::string_view readyText) {
  const std::string h = std::to_string(left.hours), m = std::to_string(left.minutes),
                    s = std::to_string(left.seconds);
  if (left.hours > 0) return h + Unit('h') + " " + m + Unit('m') + " " + s + Unit('s');
  if (left.minutes > 0) return m + Unit('m') + " " + s + Unit('s');
  if (left.seconds <= 0) return std::string(readyText);
  return s + Unit('s');
}

StreakLine ChooseStreakLine(int current, int best) {
  if (current < best) return StreakLine::BeatYourBest;
  if (best > 1) return StreakLine::Best;
  return StreakLine::None;
}

}  // namespace brevant
