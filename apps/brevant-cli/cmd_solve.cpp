// brevant-cli solve: searches every way of playing one hole from its start and reports how many
// positions it has, how many move lists solve it and one shortest solution.
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "analysis/hole_solver.h"
#include "command.h"
#include "flow/generation_world.h"
#include "hole_arguments.h"
#include "puzzle/hole.h"

namespace brevant::cli {
namespace {

// Run turns the arguments into a hole choice and a search bound, builds the hole in a generation
// world, passes both to SolveHole and prints the report as JSON or as text. The two printers read
// the same SolveReport and share no code for its figures, so a new figure has to be added to each
// of them. In the JSON, forcedShare and randomWinChance stay fractions, while the text prints them
// times 100 as percentages.
nlohmann::json ReportJson(const Hole& h, const SolveReport& r) {
  nlohmann::json j;
  j["hole"] = h.hole;
  j["holeType"] = std::string(ToString(h.holeType));
  j["complete"] = r.complete;
  j["positions"] = r.positions;
  j["movePositions"] = r.movePositions;
  j["forcedPositions"] = r.forcedPositions;
  j["forcedShare"] = r.ForcedShare();
  j["winningLists"] = r.winningLists;
  j["dropPlans"] = r.dropPlans;
  j["deadEnds"] = r.deadEnds;
  j["randomWinChance"] = r.randomWinChance;
  j["shortest"] = nlohmann::json::array();
  for (const SolverMove& m : r.shortest) j["shortest"].push_back(MoveText(m));
  return j;
}

void PrintReport(const Hole& h, const SolveReport& r, const SolveLimits& limits) {
  if (!r.complete)
    std::printf(
        "search stopped at the bound of %lld positions: the figures below count only the part "
        "searched\n",
        static_cast<long long>(limits.maxPositions));
  std::printf("%s %d\n", h.holeType == GameType::Daily ? "daily hole" : "hole", h.hole);
  std::printf("positions visited:        %lld\n", static_cast<long long>(r.positions));
  std::printf("winning move lists:       %lld\n", static_cast<long long>(r.winningLists));
  std::printf("distinct drop plans:      %lld\n", static_cast<long long>(r.dropPlans));
  std::printf("dead ends:                %lld\n", static_cast<long long>(r.deadEnds));
  std::printf("positions with one move:  %lld of %lld that offer a move (%.1f %%)\n",
              static_cast<long long>(r.forcedPositions), static_cast<long long>(r.movePositions),
              100.0 * r.ForcedShare());
  std::printf("random play solves it:    %.3f %% of the time\n", 100.0 * r.randomWinChance);
  if (r.shortest.empty()) {
    std::printf("no solution found\n");
    return;
  }
  std::printf("a shortest solution (%zu moves):\n", r.shortest.size());
  for (const SolverMove& m : r.shortest) std::printf("  %s\n", MoveText(m).c_str());
}

struct Request {
  HoleChoice choice;
  bool json = false;
  SolveLimits limits;
};

int Run(const Request& request) {
  const HoleChoice& choice = request.choice;
  const bool json = request.json;
  const SolveLimits& limits = request.limits;
  RequireOneHole(choice);

  auto world = MakeContentWorld();
  if (!world) return 1;
  Hole* h = BuildChosenHole(*world, choice);
  if (!h) return 1;
  SolveReport r = SolveHole(world->level(), *h, limits);
  if (json) std::printf("%s\n", ReportJson(*h, r).dump(2).c_str());
  else PrintReport(*h, r, limits);
  return r.complete ? 0 : 3;
}

const bool registered =
    RegisterCommand({"solve", "(--hole N | --daily YYYY-MM-DD) [--json] [--max-positions N]",
                     "searches every way of playing a hole: positions, winning move lists, drop "
                     "plans, forced moves, a shortest solution",
                     [](CLI::App& command) -> CommandRun {
                       auto request = std::make_shared<Request>();
                       AddHoleChoice(command, request->choice);
                       command.add_flag("--json", request->json, "print the report as JSON");
                       command
                           .add_option("--max-positions", request->limits.maxPositions,
                                       "stop the search after N positions")
                           ->type_name("N")
                           ->check(command_line::WholeNumber(1, LLONG_MAX));
                       return [request] { return Run(*request); };
                     }});

}  // namespace
}  // namespace brevant::cli
