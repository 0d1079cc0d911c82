// The solver's cost: a full search of a few holes of different sizes, in microseconds per
// position visited, and its cost per hole over a stretch of the campaign.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/hole_solver.h"
#include "flow/generation_world.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace {

using brevant::GenerationWorld;

std::unique_ptr<GenerationWorld> MakeWorld(benchmark::State& state) {
  brevant::Log::SetEcho(false);
  std::string error;
  auto world = GenerationWorld::Create(brevant::AppPaths::ContentDir(), error);
  if (!world) state.SkipWithError(error.c_str());
  return world;
}

// One hole, searched again and again in the same world.
void BM_SolveHole(benchmark::State& state) {
  auto world = MakeWorld(state);
  if (!world) return;
  brevant::Hole* hole = world->BuildCampaignHole(static_cast<int>(state.range(0)));
  std::int64_t positions = 0;
  for (auto _ : state) {
    brevant::SolveReport r = brevant::SolveHole(world->level(), *hole);
    positions += r.positions;
    benchmark::DoNotOptimize(r.winningLists);
  }
  state.counters["positions"] =
      static_cast<double>(positions) / static_cast<double>(state.iterations());
  state.counters["us_per_position"] =
      benchmark::Counter(static_cast<double>(positions) / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveHole)->Arg(3)->Arg(8)->Arg(60)->Arg(500)->Unit(benchmark::kMillisecond);

// Holes 100 to 199 built as a loaded game builds them and each searched: what stats pays a hole.
void BM_BuildAndSolveHundredHoles(benchmark::State& state) {
  auto world = MakeWorld(state);
  if (!world) return;
  std::int64_t positions = 0;
  for (auto _ : state) {
    for (int n = 100; n < 200; ++n) {
      brevant::Hole* hole = world->BuildCampaignHole(n);
      positions += brevant::SolveHole(world->level(), *hole).positions;
      brevant::Log::Clear();
    }
  }
  state.counters["positions_per_hole"] =
      static_cast<double>(positions) / 100.0 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildAndSolveHundredHoles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
