// brevant-cli stats: a table of campaign holes and dailies (layout and the solver's figures) and
// a summary of their variety and difficulty.
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/hole_stats.h"
#include "command.h"
#include "flow/generation_world.h"
#include "hole_arguments.h"
#include "platform/app_paths.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

struct Request {
  HoleRange holes;
  std::optional<DateRange> dailies;  // none: no dailies
  long long maxPositions = 2'000'000;
};

int Run(const Request& request) {
  const HoleRange& holes = request.holes;
  SolveLimits limits;
  limits.maxPositions = request.maxPositions;
  if (holes.first < 2)
    throw UsageError(
        "the tutorial hole is laid by hand and follows no recorded sequence: start the range at 2");
  auto world = MakeContentWorld();
  if (!world) return 1;
  std::vector<HoleStats> rows;
  for (int n = holes.first; n <= holes.last; ++n) {
    Hole* h = world->BuildCampaignHole(n);
    if (!h) {
      std::fprintf(stderr, "hole %d could not be built\n", n);
      return 1;
    }
    rows.push_back(MeasureHole(world->level(), *h, "hole " + std::to_string(n), limits));
  }
  if (request.dailies) {
    const DateRange& dailies = *request.dailies;
    world->Reset();
    for (CalendarDate d = dailies.from; CompareDates(d, dailies.to) <= 0; d = NextDay(d)) {
      Hole* h = world->BuildDailyHole(d);
      if (!h) {
        std::fprintf(stderr, "the daily of %s could not be built\n", ToString(d).c_str());
        return 1;
      }
      rows.push_back(MeasureHole(world->level(), *h, "daily " + ToString(d), limits));
      rows.back().year = d.year;
    }
  }
  std::printf("%s\n%s", StatsTable(rows).c_str(), StatsSummary(rows).c_str());
  return 0;
}

CommandRun Define(CLI::App& command) {
  auto request = std::make_shared<Request>();
  AddHoleRange(command, "--holes", request->holes, "the campaign holes to tabulate")->required();
  CLI::Option* dailies =
      AddDateRange(command, "--dailies", request->dailies.emplace(), "the dailies to tabulate too");
  command.add_option("--max-positions", request->maxPositions, "the solver's position bound")
      ->type_name("N")
      ->check(command_line::WholeNumber(1, LLONG_MAX));
  return [request, dailies] {
    if (dailies->count() == 0) request->dailies.reset();
    return Run(*request);
  };
}

const bool registered =
    RegisterCommand({"stats", "--holes A-B [--dailies FROM..TO] [--max-positions N]",
                     "a row per hole (palette, path, distance, obstacles, land, roll pattern, "
                     "solver figures) and a summary",
                     &Define});

}  // namespace
}  // namespace brevant::cli
