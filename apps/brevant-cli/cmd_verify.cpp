// brevant-cli verify: builds holes and plays each one's recorded solution through the play
// mechanics; --chain also compares a play-through's holes with their reload builds.
#include <cstdio>
#include <memory>
#include <string>

#include "command.h"
#include "flow/lm.h"
#include "generation/build_comparison.h"
#include "generation/generation_world.h"
#include "generation/solution_check.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

constexpr long long kMaxHole = 1000000;

struct HoleRange {
  int first = 0, last = -1;
};

HoleRange ParseRange(const std::string& text) {
  auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0) throw UsageError("a hole range is A-B, got '" + text + "'");
  long long first = ParseInteger(text.substr(0, dash), "range start");
  long long last = ParseInteger(text.substr(dash + 1), "range end");
  if (first < 1 || last < first || last > kMaxHole)
    throw UsageError("a hole range is A-B with 1 <= A <= B <= " + std::to_string(kMaxHole) + ", got '" + text + "'");
  return {static_cast<int>(first), static_cast<int>(last)};
}

struct DateRange {
  CalendarDate from, to;
};

DateRange ParseDates(const std::string& text) {
  auto dots = text.find("..");
  DateRange r;
  if (dots == std::string::npos || !ParseCalendarDate(text.substr(0, dots), r.from) ||
      !ParseCalendarDate(text.substr(dots + 2), r.to) || CompareDates(r.from, r.to) > 0)
    throw UsageError("a date range is YYYY-MM-DD..YYYY-MM-DD in order, got '" + text + "'");
  return r;
}

struct Tally {
  int passed = 0, failed = 0;
  void Count(const std::string& what, const SolutionCheck& c) {
    if (c.passed) {
      ++passed;
      return;
    }
    ++failed;
    std::printf("%s: %s\n", what.c_str(), c.problem.c_str());
  }
};

int RunChain(GenerationWorld& world, HoleRange r) {
  Tally tally;
  // A fresh play-through: each hole is played when it becomes current, and what its build left
  // on the ground is noted then, when the holes after it have been built as on a reload.
  std::vector<std::pair<int, HoleBuildSnapshot>> played;
  world.StartFresh();
  while (world.lm().currentHole && world.lm().currentHole->hole < r.last) {
    Hole* h = world.MoveOn();
    if (!h) break;
    if (h->hole < r.first) continue;
    played.emplace_back(h->hole, SnapshotHoleBuild(*h));
    tally.Count("hole " + std::to_string(h->hole), CheckRecordedSolution(world.lm(), *h));
  }
  int differing = 0;
  for (const auto& [n, snapshot] : played) {
    Hole* rebuilt = world.BuildCampaignHole(n);
    std::string diff = rebuilt ? CompareHoleBuilds(snapshot, SnapshotHoleBuild(*rebuilt)) : "no reload build";
    if (!diff.empty()) {
      ++differing;
      std::printf("hole %d differs from its reload build: %s\n", n, diff.c_str());
    }
  }
  std::printf("%d holes differ from their reload builds\n", differing);
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}

int Run(const Args& args) {
  bool haveHoles = false, haveDailies = false, chain = false;
  HoleRange holes;
  DateRange dailies;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if ((a == "--holes" || a == "--chain" || a == "--dailies") && i + 1 >= args.size())
      throw UsageError(a + " needs a value");
    if (a == "--holes") {
      holes = ParseRange(args[++i]);
      haveHoles = true;
    } else if (a == "--chain") {
      holes = ParseRange(args[++i]);
      chain = true;
    } else if (a == "--dailies") {
      dailies = ParseDates(args[++i]);
      haveDailies = true;
    } else {
      throw UsageError("unknown argument '" + a + "'");
    }
  }
  if (chain && (haveHoles || haveDailies)) throw UsageError("--chain stands alone");
  if (!chain && !haveHoles && !haveDailies) throw UsageError("expected --holes A-B, --dailies FROM..TO or --chain A-B");

  std::string error;
  auto world = GenerationWorld::Create(AppPaths::ContentDir(), error);
  if (!world) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (chain) return RunChain(*world, holes);

  Tally tally;
  if (haveHoles)
    for (int n = holes.first; n <= holes.last; ++n) {
      Hole* h = world->BuildCampaignHole(n);
      if (!h) {
        tally.Count("hole " + std::to_string(n), {false, "not built"});
        continue;
      }
      // Hole 1 has no recorded solution: its hint tiles are the whole path.
      if (n == 1) {
        ++tally.passed;
        continue;
      }
      tally.Count("hole " + std::to_string(n), CheckRecordedSolution(world->lm(), *h));
    }
  if (haveDailies) {
    world->Reset();
    for (CalendarDate d = dailies.from; CompareDates(d, dailies.to) <= 0; d = NextDay(d)) {
      Hole* h = world->BuildDailyHole(d);
      tally.Count("daily " + ToString(d), h ? CheckRecordedSolution(world->lm(), *h) : SolutionCheck{false, "not built"});
    }
  }
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}

const bool registered = RegisterCommand(
    {"verify", "[--holes A-B] [--dailies FROM..TO] | --chain A-B",
     "plays each hole's recorded solution; --chain also compares play-through and reload builds", &Run});

}  // namespace
}  // namespace brevant::cli
