// An instant of the system clock: the "now" the game's dates, reminders and clocks are read from,
// and its text on the local wall clock.
#pragma once

#include <chrono>
#include <string>

namespace brevant {

using SystemTime = std::chrono::system_clock::time_point;

// "yyyy-MM-dd HH:mm:ss" of the instant on the local wall clock (the C library's TZ rules; UTC
// when the local time cannot be had), whole seconds.
std::string FormatLocalTime(SystemTime instant);

}  // namespace brevant
