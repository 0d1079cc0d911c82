// The hole and date ranges the tools take: "A-B" campaign holes and "FROM..TO" daily dates.
#pragma once

#include <string>

#include "generation/calendar_date.h"

namespace brevant::cli {

constexpr long long kMaxHole = 1000000;

struct HoleRange {
  int first = 0, last = -1;
};
// "A-B" with 1 <= A <= B <= kMaxHole; throws UsageError otherwise.
HoleRange ParseHoleRange(const std::string& text);

struct DateRange {
  CalendarDate from, to;
};
// "YYYY-MM-DD..YYYY-MM-DD" in order; throws UsageError otherwise.
DateRange ParseDateRange(const std::string& text);

}  // namespace brevant::cli
