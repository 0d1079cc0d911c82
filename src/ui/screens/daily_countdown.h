// The texts of the daily-complete panel worked out from the clock and the streak: the countdown
// to the next daily hole and which streak line to show.
#pragma once

#include <string>
#include <string_view>

#include "persistence/packed_date.h"

namespace brevant {

struct Countdown {
  int hours = 0, minutes = 0, seconds = 0;
};

// The wall-clock time left from `now` to the next local midnight, when the next daily opens.
Countdown TimeToNextDaily(SystemTime now);

// The countdown as the panel writes it: plain numbers, each followed by its unit letter in grey
// ("2h 0m 0s", "4m 5s", "30s"); hours and minutes drop out once they reach zero, and with nothing
// left the text is `readyText`.
std::string CountdownText(Countdown left, std::string_view readyText);

// The line under the streak: a record to beat, the record reached, or nothing before a record
// of more than one day.
enum class StreakLine { BeatYourBest, Best, None };
StreakLine ChooseStreakLine(int current, int best);

}  // namespace brevant
