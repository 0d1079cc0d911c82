// Parsing the tools' hole and date ranges.
#include "hole_ranges.h"

#include "command.h"

namespace brevant::cli {

// Splits a range at its separator, parses both ends and throws UsageError unless they are valid
// and in order, so a caller can loop from the first to the last without checks of its own.
HoleRange ParseHoleRange(const std::string& text) {
  auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0) throw UsageError("a hole range is A-B, got '" + text + "'");
  long long first = ParseInteger(text.substr(0, dash), "range start");
  long long last = ParseInteger(text.substr(dash + 1), "range end");
  // In "5--9" the second part parses as -9 and is refused here as smaller than 5.
  if (first < 1 || last < first || last > kMaxHole)
    throw UsageError("a hole range is A-B with 1 <= A <= B <= " + std::to_string(kMaxHole) + ", got '" + text + "'");
  return {static_cast<int>(first), static_cast<int>(last)};
}

DateRange ParseDateRange(const std::string& text) {
  auto dots = text.find("..");
  DateRange r;
  if (dots == std::string::npos || !ParseCalendarDate(text.substr(0, dots), r.from) ||
      !ParseCalendarDate(text.substr(dots + 2), r.to) || CompareDates(r.from, r.to) > 0)
    throw UsageError("a date range is YYYY-MM-DD..YYYY-MM-DD in order, got '" + text + "'");
  return r;
}

}  // namespace brevant::cli
