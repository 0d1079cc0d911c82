// Frame times of the desktop game while a finish is recorded and while its GIF is encoded, beside
// frames with neither, in one run: the real window, renderer and game loop on a campaign hole.
// The recording camera films the board for two seconds (a full ring), then the ring is encoded
// again and again while the frames are timed (with --finish, the hole is skipped and its finish
// recorded as a player's is; --write-frames keeps the recorded frames as PNG files). Prints the
// median, 90th and 99th percentile of each phase and how long each encoding took. Run it under a
// display; bench/encoding_frame_times.sh runs it under Xvfb on Mesa's software GL pinned to two
// cores.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "capture/brevant_gif_recorder.h"
#include "capture/gif_camera.h"
#include "flow/lm.h"
#include "flow/play_world.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/game_loop.h"
#include "platform/gles/frame_renderer.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "puzzle/cm.h"
#include "window_bench_support.h"

namespace {

using namespace brevant;
using Clock = std::chrono::steady_clock;
using bench::CpuSeconds;
using bench::ParseInt;
using bench::Percentile;

struct Options {
  int hole = 7, frames = 300, encodings = 5;
  std::string writeFrames;  // a folder for the ring's frames as PNG files
  bool finish = false;      // record the hole's finish (its skip) instead of the still board
};

void Print(const char* phase, const std::vector<double>& ms, double cpuSeconds) {
  if (ms.empty()) {
    std::printf("%-10s no frames\n", phase);
    return;
  }
  std::printf(
      "%-10s %5zu frames  ms: p50 %6.2f  p90 %6.2f  p99 %6.2f  max %6.2f  cpu ms a frame %6.2f\n",
      phase, ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.9), Percentile(ms, 0.99),
      Percentile(ms, 1.0), cpuSeconds * 1000 / static_cast<double>(ms.size()));
}

enum class Phase { Settle, Idle, Recording, Encoding, Done };

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    bool ok = true;
    if (a == "--hole" && i + 1 < argc) ok = ParseInt(argv[++i], o.hole);
    else if (a == "--frames" && i + 1 < argc) ok = ParseInt(argv[++i], o.frames);
    else if (a == "--encodings" && i + 1 < argc) ok = ParseInt(argv[++i], o.encodings);
    else if (a == "--write-frames" && i + 1 < argc) o.writeFrames = argv[++i];
    else if (a == "--finish") o.finish = true;
    else ok = false;
    if (!ok) {
      std::fprintf(stderr,
                   "usage: encoding_frame_times [--hole N] [--frames N] [--encodings N] "
                   "[--write-frames DIR] [--finish]\n");
      return 2;
    }
  }
  Log::SetEchoLevel(LogLevel::Warning);
  auto data = std::filesystem::temp_directory_path() /
              ("brevant-encoding-times-" + std::to_string(::getpid()));
  auto game = bench::OpenHoleInWindow("encoding_frame_times", o.hole, data);
  if (!game) return 1;
  auto& [window, renderer, world] = *game;
  LM& lm = world->lm();
  BrevantGIFRecorder& recorder = *lm.recorder2;

  Phase phase = Phase::Settle;
  int phaseFrames = 0, encodingsDone = 0;
  bool finishRecorded = false;
  std::vector<double> idle, recording, encoding;
  double cpu[5] = {};  // by phase
  double cpuMark = 0;
  std::vector<double> encodingSeconds;
  std::vector<size_t> gifBytes;
  Clock::time_point last, encodingStart;
  auto timed = [&]() -> std::vector<double>* {
    switch (phase) {
      case Phase::Idle:
        return &idle;
      case Phase::Recording:
        return &recording;
      case Phase::Encoding:
        return &encoding;
      default:
        return nullptr;
    }
  };
  auto startEncoding = [&] {
    encodingStart = Clock::now();
    if (!recorder.Save()) {
      std::fprintf(stderr, "encoding_frame_times: the ring is empty\n");
      phase = Phase::Done;
    }
  };

  LoopOptions loop;
  loop.paced = false;  // each frame as soon as the last is done: the frames are what is timed
  loop.onResize = [&world] { world->cm().InvalidateFrames(); };
  loop.beforeStep = [&] {
    const Clock::time_point now = Clock::now();
    // The frame just ended belongs to the phase it ran in.
    if (std::vector<double>* into = timed(); into && phaseFrames > 0)
      into->push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
    const double cpuNow = CpuSeconds();
    cpu[static_cast<int>(phase)] += cpuNow - cpuMark;
    cpuMark = cpuNow;
    ++phaseFrames;
    switch (phase) {
      case Phase::Settle:
        if (phaseFrames > 120) phase = Phase::Idle, phaseFrames = 0;
        break;
      case Phase::Idle:
        if (phaseFrames > o.frames) {
          phase = Phase::Recording, phaseFrames = 0;
          if (o.finish) {
            // The skip plays the hole's solution; its win records the finish as a player's does.
            lm.SkipLevel();
          } else {
            lm.recorderCamera->orthographicSize = lm.camera->orthographicSize;
            lm.recorderCam->Show(true);
            recorder.ClearMemory();
            recorder.StartRecorder();
          }
        }
        break;
      case Phase::Recording:
        finishRecorded = finishRecorded || recorder.recording;
        // Two and a half seconds fill the ring; a finish ends with its flash (or not at all).
        if (o.finish ? (finishRecorded && !recorder.recording) || phaseFrames > 3600
                     : phaseFrames > 150) {
          recorder.StopRecorder();
          lm.recorderCam->Show(false);
          if (!o.writeFrames.empty() && !recorder.WriteFrames(o.writeFrames))
            std::fprintf(stderr, "encoding_frame_times: cannot write the frames\n");
          phase = Phase::Encoding, phaseFrames = 0;
          startEncoding();
        }
        break;
      case Phase::Encoding:
        if (!recorder.SaveRunning()) {
          encodingSeconds.push_back(std::chrono::duration<double>(now - encodingStart).count());
          gifBytes.push_back(static_cast<size_t>(std::filesystem::file_size(recorder.SavePath())));
          if (++encodingsDone >= o.encodings) phase = Phase::Done;
          else startEncoding();
        }
        break;
      case Phase::Done:
        break;
    }
  };
  loop.quitAfterFrame = [&] { return phase == Phase::Done; };
  RunGameLoop(*window, *renderer, world->scene(), loop);

  const PixelSize size = window->DrawableSize();
  std::printf("hole %d, %d x %d window; ring of %zu frames of %d x %d\n", o.hole, size.width,
              size.height, recorder.snapshots.size(), recorder.width, recorder.height);
  Print("idle", idle, cpu[static_cast<int>(Phase::Idle)]);
  Print("recording", recording, cpu[static_cast<int>(Phase::Recording)]);
  Print("encoding", encoding, cpu[static_cast<int>(Phase::Encoding)]);
  for (size_t i = 0; i < encodingSeconds.size(); ++i)
    std::printf("encoding %zu: %.3f s, %zu bytes\n", i + 1, encodingSeconds[i], gifBytes[i]);
  world.reset();
  std::filesystem::remove_all(data);
  return encodingSeconds.empty() ? 1 : 0;
}
