// A local calendar date, as the daily hole is built for it.
#pragma once

#include <string>

namespace brevant {

struct CalendarDate {
  int year = 2000, month = 1, day = 1;
  bool operator==(const CalendarDate&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Strict YYYY-MM-DD of a real date (years 1 to 9999); false otherwise.
bool ParseCalendarDate(const std::string& text, CalendarDate& out);
CalendarDate NextDay(CalendarDate d);
// -1, 0 or 1.
int CompareDates(CalendarDate a, CalendarDate b);
std::string ToString(CalendarDate d);

}  // namespace brevant
