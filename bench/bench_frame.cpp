// The game's own CPU cost of one frame on campaign hole 10 with its window of five holes built,
// headless (no drawing): the level manager, camera, palette, routines, tweens and physics.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "flow/lm.h"
#include "flow/play_world.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

void BM_PlayFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Camera::SetScreenSize(540, 960);
  auto dir = std::filesystem::temp_directory_path() /
             ("brevant-bench-frame-" + std::to_string(::getpid()));
  std::string error;
  auto world = PlayWorld::Create({AppPaths::ContentDir(), dir, dir / "cloud"}, error);
  if (!world || !world->StartCampaignHole(10, false)) {
    state.SkipWithError(error.empty() ? "could not build hole 10" : error.c_str());
    return;
  }
  for (int i = 0; i < 120; ++i) world->scene().Step(1.0f / 60);  // the palette slides in
  state.counters["objects"] = static_cast<double>(world->scene().ObjectCount());
  for (auto _ : state) world->scene().Step(1.0f / 60);
  world.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brevant

BENCHMARK_MAIN();
