// Building the campaign the way play does, hole after hole up to 1000 with old holes dropped:
// microseconds per hole early and late, and memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "flow/generation_world.h"
#include "flow/lm.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "puzzle/hole.h"

namespace {

using brevant::GenerationWorld;

double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double CurrentRssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_CampaignPlayThrough(benchmark::State& state) {
  brevant::Log::SetEcho(false);
  for (auto _ : state) {
    std::string error;
    auto world = GenerationWorld::Create(brevant::AppPaths::ContentDir(), error);
    if (!world) {
      state.SkipWithError(error.c_str());
      return;
    }
    world->StartFresh();
    double early = 0, late = 0, rss101 = 0;
    // Each move on builds the hole three ahead of the new current one.
    while (world->lm().currentHole && world->lm().currentHole->hole < 997) {
      auto t0 = std::chrono::steady_clock::now();
      world->MoveOn();
      double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      int built = world->lm().currentHoles.back()->hole;
      if (built >= 2 && built <= 101) early += us;
      if (built >= 901 && built <= 1000) late += us;
      if (built == 101) rss101 = CurrentRssMb();
      brevant::Log::Clear();
    }
    // Holes 2 to 4 come with the fresh start; the early figure covers holes 5 to 101.
    state.counters["us_per_hole_5_101"] = early / 97;
    state.counters["us_per_hole_901_1000"] = late / 100;
    state.counters["rss_mb_at_101"] = rss101;
    state.counters["rss_mb_at_1000"] = CurrentRssMb();
    state.counters["peak_rss_mb"] = PeakRssMb();
  }
}
BENCHMARK(BM_CampaignPlayThrough)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
