// The cost of a frame that records a move (and so saves the game) against a frame that does not,
// headless on campaign hole 10 with its window built: a scripted player drops, rolls and undoes,
// and every frame's wall and main-thread CPU time is sorted into "move" or "still".
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/lm.h"
#include "flow/play_world.h"
#include "persistence/gm.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "scripted_player.h"

namespace brevant {
namespace {

double ThreadCpuMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// state.range(0): extra saved daily moves that make the record large (they are written with
// every save but never replayed on a campaign hole).
void BM_MoveVersusStillFrames(benchmark::State& state) {
  Log::SetEcho(false);
  Camera::SetScreenSize(540, 960);
  auto dir =
      std::filesystem::temp_directory_path() / ("brevant-bench-move-" + std::to_string(::getpid()));
  std::string error;
  auto world = PlayWorld::Create({AppPaths::ContentDir(), dir, dir / "cloud"}, error);
  if (!world || !world->StartCampaignHole(10, false)) {
    state.SkipWithError(error.empty() ? "could not build hole 10" : error.c_str());
    return;
  }
  LM& lm = world->lm();
  SaveData& save = world->gm().saveData;
  const std::string move =
      R"({"_shapeIndex":1,"serialisedDirection":2,"serialisedDetachedFace":3,"_pivot":{"x":1.5,"y":0.5,"z":-2.5},"_rot":{"x":90,"y":0,"z":0}})";
  save.dailyMoves.assign(static_cast<std::size_t>(state.range(0)), move);
  for (int i = 0; i < 120; ++i) world->scene().Step(1.0f / 60);

  std::vector<double> moveWall, moveCpu, stillWall, stillCpu;
  bool undoingAll = false;
  for (auto _ : state) {
    for (int frame = 0; frame < 3000; ++frame) {
      const std::int64_t stampBefore = save.timestamp;
      const auto wall0 = std::chrono::steady_clock::now();
      const double cpu0 = ThreadCpuMicros();
      if (Idle(lm)) Act(lm, undoingAll);
      world->scene().Step(1.0f / 60);
      const double cpu = ThreadCpuMicros() - cpu0;
      const double wall =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - wall0)
              .count();
      const bool saved = save.timestamp != stampBefore;
      (saved ? moveWall : stillWall).push_back(wall);
      (saved ? moveCpu : stillCpu).push_back(cpu);
    }
  }
  state.counters["move_frames"] = static_cast<double>(moveWall.size());
  state.counters["still_frames"] = static_cast<double>(stillWall.size());
  for (const auto& [name, values] :
       {std::pair<const char*, const std::vector<double>*>{"move_wall", &moveWall},
        {"move_cpu", &moveCpu},
        {"still_wall", &stillWall},
        {"still_cpu", &stillCpu}}) {
    state.counters[std::string(name) + "_p50_us"] = Percentile(*values, 0.5);
    state.counters[std::string(name) + "_p90_us"] = Percentile(*values, 0.9);
    state.counters[std::string(name) + "_p99_us"] = Percentile(*values, 0.99);
  }
  world.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MoveVersusStillFrames)
    ->Arg(0)
    ->Arg(2000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
