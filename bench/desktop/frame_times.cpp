// Frame times of the desktop game as a player meets them: the real window, renderer and game loop
// on a campaign hole with its window of holes built, timed frame to frame (events, the scene's
// step, drawing and the buffer swap). Prints the median, 90th and 99th percentile and what each
// frame handed to GL. With --play a scripted player drops, rolls and undoes whenever the board is
// still, and the frames that record a move (and so save the game) are timed apart from the rest.
// Run it under a display; bench/frame_times.sh runs it under Xvfb on Mesa's software GL pinned
// to two cores.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "flow/play_world.h"
#include "persistence/gm.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/game_loop.h"
#include "platform/gles/frame_renderer.h"
#include "platform/log.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/cm.h"
#include "scripted_player.h"
#include "window_bench_support.h"

namespace {

using namespace brevant;
using Clock = std::chrono::steady_clock;
using bench::CpuSeconds;
using bench::ParseInt;
using bench::Percentile;

struct Options {
  int hole = 10, frames = 600, settle = 120;
  bool fullscreen = false;
  bool play = false;
};

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The renderers every enabled camera could draw: what a renderer without batching or culling
// submits.
std::pair<int, int> OfferedByScene(const Scene& scene) {
  int renderers = 0, triangles = 0;
  for (const Camera* c : scene.FindComponents<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    for (const Renderer* r : scene.FindComponents<Renderer>()) {
      if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterial) continue;
      if (!Layers::InMask(r->gameObject().layer, c->cullingMask)) continue;
      ++renderers;
      triangles += static_cast<int>(r->mesh->indices.size() / 3);
    }
  }
  return {renderers, triangles};
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool ok = true;
    if (a == "--hole" && i + 1 < argc) ok = ParseInt(argv[++i], o.hole);
    else if (a == "--frames" && i + 1 < argc) ok = ParseInt(argv[++i], o.frames);
    else if (a == "--settle" && i + 1 < argc) ok = ParseInt(argv[++i], o.settle);
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--play") o.play = true;
    else ok = false;
    if (!ok) {
      std::fprintf(
          stderr,
          "usage: frame_times [--hole N] [--frames N] [--settle N] [--fullscreen] [--play]\n");
      return 2;
    }
  }
  Log::SetEchoLevel(LogLevel::Warning);
  auto data = std::filesystem::temp_directory_path() /
              ("brevant-frame-times-" + std::to_string(::getpid()));
  WindowOptions windowOptions;
  windowOptions.fullscreen = o.fullscreen;
  auto game = bench::OpenHoleInWindow("frame_times", o.hole, data, windowOptions);
  if (!game) return 1;
  auto& [window, renderer, world] = *game;

  std::vector<Clock::time_point> starts;
  starts.reserve(static_cast<size_t>(o.settle + o.frames + 1));
  FrameRenderer::Stats stats;
  LoopOptions loop;
  loop.paced = false;  // each frame as soon as the last is done: the frames are what is timed
  loop.maxFrames = o.settle + o.frames + 1;
  loop.onResize = [&world] { world->cm().InvalidateFrames(); };
  double cpuAtSettle = 0;
  // With --play: whether each frame recorded a move (the save record's stamp moved in it), and
  // the main thread's processor time at each frame's start.
  std::vector<bool> recorded;
  std::vector<double> mainCpu;
  const SaveData& save = world->gm().saveData;
  std::int64_t stamp = save.timestamp;
  bool undoingAll = false;
  loop.beforeStep = [&] {
    if (starts.size() == static_cast<size_t>(o.settle)) cpuAtSettle = CpuSeconds();
    starts.push_back(Clock::now());
    stats = renderer->LastFrameStats();  // of the frame just drawn
    if (!o.play) return;
    mainCpu.push_back(ThreadCpuMs());
    if (starts.size() > 1) recorded.push_back(save.timestamp != stamp);
    stamp = save.timestamp;
    if (Idle(world->lm())) Act(world->lm(), undoingAll);
  };
  RunGameLoop(*window, *renderer, world->scene(), loop);
  const double cpuMs = (CpuSeconds() - cpuAtSettle) * 1000;

  std::vector<double> ms;
  for (size_t i = static_cast<size_t>(o.settle) + 1; i < starts.size(); ++i)
    ms.push_back(std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count());
  if (ms.empty()) {
    std::fprintf(stderr, "frame_times: the window closed before any frame was timed\n");
    return 1;
  }
  PixelSize size = window->DrawableSize();
  auto [renderers, offered] = OfferedByScene(world->scene());
  std::printf("hole %d and its window, %d x %d, %zu frames timed after %d to settle\n", o.hole,
              size.width, size.height, ms.size(), o.settle);
  auto printTimes = [](const char* what, const std::vector<double>& v) {
    std::printf("%s ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", what, Percentile(v, 0.5),
                Percentile(v, 0.9), Percentile(v, 0.99), Percentile(v, 1.0));
  };
  printTimes("frame", ms);
  if (o.play) {
    std::vector<double> moving, still, movingCpu, stillCpu;
    for (size_t i = 0; i < ms.size(); ++i) {
      const size_t frame = static_cast<size_t>(o.settle) + i;
      const bool move = frame < recorded.size() && recorded[frame];
      (move ? moving : still).push_back(ms[i]);
      if (frame + 1 < mainCpu.size())
        (move ? movingCpu : stillCpu).push_back(mainCpu[frame + 1] - mainCpu[frame]);
    }
    std::printf("%zu frames recorded a move, %zu did not\n", moving.size(), still.size());
    if (!moving.empty()) printTimes("move frame", moving);
    if (!still.empty()) printTimes("still frame", still);
    // The game's own thread only: the rasteriser's threads and the save writer are left out.
    if (!movingCpu.empty()) printTimes("move frame main-thread cpu", movingCpu);
    if (!stillCpu.empty()) printTimes("still frame main-thread cpu", stillCpu);
  }
  // The process's own processor time, its GL threads included (not the X server's): steadier
  // than the wall clock on a busy machine.
  std::printf("cpu ms per frame: %.2f\n", cpuMs / static_cast<double>(ms.size() + 1));
  std::printf("submitted per frame: %d mesh draws, %d mesh triangles, %d quad triangles\n",
              stats.meshDraws, stats.meshTriangles, stats.quadTriangles);
  std::printf("offered by the scene: %d renderers, %d triangles\n", renderers, offered);
  world.reset();
  std::filesystem::remove_all(data);
  return 0;
}
