// Parsing the tools' hole arguments and building the chosen hole.
#include "hole_arguments.h"

#include <cstdio>

#include "generation/generation_world.h"
#include "platform/app_paths.h"

namespace brevant::cli {

HoleRange ParseHoleRange(const std::string& text) {
  auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0)
    throw UsageError("a hole range is A-B, got '" + text + "'");
  long long first = ParseInteger(text.substr(0, dash), "range start");
  long long last = ParseInteger(text.substr(dash + 1), "range end");
  if (first < 1 || last < first || last > kMaxHole)
    throw UsageError("a hole range is A-B with 1 <= A <= B <= " + std::to_string(kMaxHole) +
                     ", got '" + text + "'");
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

bool TakeHoleChoice(const Args& args, size_t& i, HoleChoice& choice) {
  const std::string& a = args[i];
  if (a != "--hole" && a != "--daily") return false;
  if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
  const std::string& value = args[++i];
  if (a == "--hole") {
    long long n = ParseInteger(value, "hole number");
    if (n < 1 || n > kMaxHole)
      throw UsageError("the hole number must be from 1 to " + std::to_string(kMaxHole) + ", got " +
                       value);
    choice.hole = static_cast<int>(n);
  } else {
    CalendarDate d;
    if (!ParseCalendarDate(value, d)) throw UsageError("not a date YYYY-MM-DD: '" + value + "'");
    choice.daily = d;
  }
  return true;
}

void RequireOneHole(const HoleChoice& choice) {
  if (choice.hole.has_value() == choice.daily.has_value())
    throw UsageError("expected one of --hole N or --daily YYYY-MM-DD");
}

std::unique_ptr<GenerationWorld> MakeContentWorld() {
  std::string error;
  auto world = GenerationWorld::Create(AppPaths::ContentDir(), error);
  if (!world) std::fprintf(stderr, "%s\n", error.c_str());
  return world;
}

Hole* BuildChosenHole(GenerationWorld& world, const HoleChoice& choice) {
  Hole* h =
      choice.hole ? world.BuildCampaignHole(*choice.hole) : world.BuildDailyHole(*choice.daily);
  if (!h) std::fprintf(stderr, "the hole could not be built\n");
  return h;
}

}  // namespace brevant::cli
