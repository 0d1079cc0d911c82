// brevant-cli verify: builds holes and plays each one's recorded solution through the play
// mechanics; --chain also compares a play-through's holes with their reload builds.
#include <cstdio>
#include <memory>
#include <string>

#include "command.h"
#include "flow/generation_world.h"
#include "flow/lm.h"
#include "generation/build_comparison.h"
#include "generation/solution_check.h"
#include "hole_arguments.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

// Run builds the requested campaign holes and dailies and replays the recorded solution of each,
// or hands over to RunChain for --chain. RunChain walks one play-through, checks the holes as they
// become current, and afterwards rebuilds them in the same world for comparison. Both collect
// results in a Tally, which prints a line only for a failure. The exit status depends on the
// tally's failures alone.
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
    std::string diff =
        rebuilt ? CompareHoleBuilds(snapshot, SnapshotHoleBuild(*rebuilt)) : "no reload build";
    if (!diff.empty()) {
      ++differing;
      std::printf("hole %d differs from its reload build: %s\n", n, diff.c_str());
    }
  }
  std::printf("%d holes differ from their reload builds\n", differing);
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}

struct Request {
  HoleRange holes, chainHoles;
  DateRange dailies;
  bool haveHoles = false, haveDailies = false, chain = false;
};

int Run(const Request& request) {
  const bool haveHoles = request.haveHoles, haveDailies = request.haveDailies;
  const bool chain = request.chain;
  const HoleRange& holes = chain ? request.chainHoles : request.holes;
  const DateRange& dailies = request.dailies;
  if (chain && (haveHoles || haveDailies)) throw UsageError("--chain stands alone");
  if (!chain && !haveHoles && !haveDailies)
    throw UsageError("expected --holes A-B, --dailies FROM..TO or --chain A-B");

  auto world = MakeContentWorld();
  if (!world) return 1;
  if (chain) return RunChain(*world, holes);

  Tally tally;
  if (haveHoles)
    // The holes are walked as play walks them: the window of the first is built as a loaded game
    // builds it, and each next hole is the one moving on builds (--chain checks that the two
    // ways build the same holes). A hole the walk cannot reach is built on its own.
    for (int n = holes.first; n <= holes.last; ++n) {
      Hole* h = nullptr;
      if (n > holes.first) {
        h = world->MoveOn();
        if (h && h->hole != n) h = nullptr;
      }
      if (!h) h = world->BuildCampaignHole(n);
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
      tally.Count("daily " + ToString(d),
                  h ? CheckRecordedSolution(world->lm(), *h) : SolutionCheck{false, "not built"});
    }
  }
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}

const bool registered = RegisterCommand(
    {"verify", "[--holes A-B] [--dailies FROM..TO] | --chain A-B",
     "plays each hole's recorded solution; --chain also compares play-through and reload builds",
     [](CLI::App& command) -> CommandRun {
       auto request = std::make_shared<Request>();
       CLI::Option* holes =
           AddHoleRange(command, "--holes", request->holes, "the campaign holes to play");
       CLI::Option* dailies =
           AddDateRange(command, "--dailies", request->dailies, "the dailies to play");
       CLI::Option* chain =
           AddHoleRange(command, "--chain", request->chainHoles,
                        "play the campaign through to B and compare each hole from A with its "
                        "reload build");
       return [request, holes, dailies, chain] {
         request->haveHoles = holes->count() > 0;
         request->haveDailies = dailies->count() > 0;
         request->chain = chain->count() > 0;
         return Run(*request);
       };
     }});

}  // namespace
}  // namespace brevant::cli
