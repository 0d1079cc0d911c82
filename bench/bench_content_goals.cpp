// The late campaign's difficulty over its whole measured range: holes 50 to 3000 built as a loaded
// game builds them and each searched, counting the holes that random play wins at least 5 % of the
// time (at most one in two hundred may be). Reported as counters; an error when the share is
// above the mark. The variety figures of holes 50-1000 and of a year of dailies are held by
// tests/analysis/content_goals_test.cpp.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/hole_solver.h"
#include "analysis/hole_stats.h"
#include "flow/generation_world.h"
#include "flow/lm.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace {

constexpr int kFirst = 50, kLast = 3000;
constexpr double kMostOftenWonPercent = 0.5;

void BM_LateHolesOftenWonByChance(benchmark::State& state) {
  brevant::Log::SetEcho(false);
  std::string error;
  auto world = brevant::GenerationWorld::Create(brevant::AppPaths::ContentDir(), error);
  if (!world) {
    state.SkipWithError(error.c_str());
    return;
  }
  brevant::SolveLimits limits;
  limits.maxPositions = 2'000'000;  // as brevant-cli stats searches
  int often = 0, holes = 0;
  std::vector<double> chance, winning;
  std::string oftenWon;
  for (auto _ : state) {
    for (int n = kFirst; n <= kLast; ++n) {
      brevant::Hole* hole = world->BuildCampaignHole(n);
      if (!hole) {
        state.SkipWithError(("hole " + std::to_string(n) + " was not built").c_str());
        return;
      }
      brevant::SolveReport r = brevant::SolveHole(world->lm(), *hole, limits);
      ++holes;
      chance.push_back(100.0 * r.randomWinChance);
      winning.push_back(static_cast<double>(r.winningLists));
      if (r.randomWinChance >= brevant::kOftenWonByChance) {
        ++often;
        oftenWon += " " + std::to_string(n);
      }
      brevant::Log::Clear();
    }
  }
  const double percent = 100.0 * often / holes;
  state.counters["holes"] = holes;
  state.counters["often_won"] = often;
  state.counters["often_won_pct"] = percent;
  state.counters["median_random_win_pct"] = brevant::Percentile(chance, 0.5);
  state.counters["median_winning_lists"] = brevant::Percentile(winning, 0.5);
  state.SetLabel("won by chance:" + oftenWon);
  if (percent > kMostOftenWonPercent)
    state.SkipWithError(("random play wins " + std::to_string(often) + " of " +
                         std::to_string(holes) + " holes at least 5 % of the time")
                            .c_str());
}
BENCHMARK(BM_LateHolesOftenWonByChance)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
