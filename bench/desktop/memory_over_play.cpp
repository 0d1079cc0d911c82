// The desktop game's resident memory over a stretch of play: the real window, renderer, sound
// mixing and game loop from campaign hole 7 on, each hole skipped (its solution played out, its
// finish recorded as a GIF and encoded, as sharing would) and the next hole taken once its
// screen is up. Prints the resident set every 30 s of play and at the end, with the holes passed.
// Run it under a display; bench/memory_over_play.sh runs it under Xvfb.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "capture/brevant_gif_recorder.h"
#include "flow/lm.h"
#include "flow/play_world.h"
#include "platform/desktop/game_loop.h"
#include "platform/desktop/sdl_audio_device.h"
#include "platform/log.h"
#include "puzzle/cm.h"
#include "window_bench_support.h"

namespace {

using namespace brevant;
using Clock = std::chrono::steady_clock;

// The resident set of this process, in MiB, from /proc.
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = 300, hole = 7;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool ok = i + 1 < argc;
    if (ok && a == "--seconds") ok = bench::ParseInt(argv[++i], seconds);
    else if (ok && a == "--hole") ok = bench::ParseInt(argv[++i], hole);
    else ok = false;
    if (!ok) {
      std::fprintf(stderr, "usage: memory_over_play [--seconds N] [--hole N]\n");
      return 2;
    }
  }
  Log::SetEchoLevel(LogLevel::Error);
  auto data = std::filesystem::temp_directory_path() /
              ("brevant-memory-over-play-" + std::to_string(::getpid()));
  auto game = bench::OpenHoleInWindow("memory_over_play", hole, data);
  if (!game) return 1;
  auto& [window, renderer, world] = *game;
  StartDesktopAudio(world->scene(), false);
  LM& lm = world->lm();

  const Clock::time_point start = Clock::now();
  int nextReport = 0, holesPassed = 0, waitFrames = 0;
  bool shared = false;
  std::printf("s\tRSS MiB\tholes passed\n");
  LoopOptions loop;
  loop.onResize = [&world] { world->cm().InvalidateFrames(); };
  loop.beforeStep = [&] {
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (elapsed >= nextReport) {
      std::printf("%d\t%.1f\t%d\n", nextReport, ResidentMiB(), holesPassed);
      std::fflush(stdout);
      nextReport += 30;
    }
    if (waitFrames > 0) {
      --waitFrames;
      return;
    }
    if (lm.state == GameState::Playing && !lm.isSkipping && !lm.rebuildingLevel) {
      lm.SkipLevel();
      shared = false;
      waitFrames = 30;
    } else if (lm.state == GameState::Over && !lm.isFlashingPieces) {
      if (!shared) {
        shared = true;
        lm.recorder2->Save();  // the finish encoded, as a share asks
        waitFrames = 60;
      } else if (!lm.recorder2->SaveRunning()) {
        lm.NextHole();
        ++holesPassed;
        waitFrames = 30;
      }
    }
  };
  loop.quitAfterFrame = [&] {
    return std::chrono::duration<double>(Clock::now() - start).count() >= seconds;
  };
  RunGameLoop(*window, *renderer, world->scene(), loop);
  std::printf("%d\t%.1f\t%d\n", seconds, ResidentMiB(), holesPassed);
  world.reset();
  std::filesystem::remove_all(data);
  return 0;
}
