// brevant-cli stats: a table of campaign holes and dailies (layout and the solver's figures) and
// a summary of their variety and difficulty.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/hole_stats.h"
#include "command.h"
#include "generation/generation_world.h"
#include "hole_arguments.h"
#include "platform/app_paths.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

int Run(const Args& args) {
  bool haveHoles = false, haveDailies = false;
  HoleRange holes;
  DateRange dailies;
  SolveLimits limits;
  limits.maxPositions = 2'000'000;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--holes" || a == "--dailies" || a == "--max-positions") && i + 1 >= args.size())
      throw UsageError(a + " needs a value");
    if (a == "--holes") {
      holes = ParseHoleRange(args[++i]);
      if (holes.first < 2)
        throw UsageError(
            "the tutorial hole is laid by hand and follows no recorded sequence: start the range "
            "at 2");
      haveHoles = true;
    } else if (a == "--dailies") {
      dailies = ParseDateRange(args[++i]);
      haveDailies = true;
    } else if (a == "--max-positions") {
      long long n = ParseInteger(args[++i], "position bound");
      if (n < 1) throw UsageError("the position bound must be at least 1, got " + args[i]);
      limits.maxPositions = n;
    } else {
      throw UsageError("unknown argument '" + a + "'");
    }
  }
  if (!haveHoles) throw UsageError("expected --holes A-B");

  auto world = MakeContentWorld();
  if (!world) return 1;
  std::vector<HoleStats> rows;
  for (int n = holes.first; n <= holes.last; ++n) {
    Hole* h = world->BuildCampaignHole(n);
    if (!h) {
      std::fprintf(stderr, "hole %d could not be built\n", n);
      return 1;
    }
    rows.push_back(MeasureHole(world->lm(), *h, "hole " + std::to_string(n), limits));
  }
  if (haveDailies) {
    world->Reset();
    for (CalendarDate d = dailies.from; CompareDates(d, dailies.to) <= 0; d = NextDay(d)) {
      Hole* h = world->BuildDailyHole(d);
      if (!h) {
        std::fprintf(stderr, "the daily of %s could not be built\n", ToString(d).c_str());
        return 1;
      }
      rows.push_back(MeasureHole(world->lm(), *h, "daily " + ToString(d), limits));
      rows.back().year = d.year;
    }
  }
  std::printf("%s\n%s", StatsTable(rows).c_str(), StatsSummary(rows).c_str());
  return 0;
}

const bool registered =
    RegisterCommand({"stats", "--holes A-B [--dailies FROM..TO] [--max-positions N]",
                     "a row per hole (palette, path, distance, obstacles, land, roll pattern, "
                     "solver figures) and a summary",
                     &Run});

}  // namespace
}  // namespace brevant::cli
