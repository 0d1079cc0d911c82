// What the window benchmarks share: their number arguments, percentiles, the process's processor
// time, and a campaign hole opened in a real window with the GL renderer.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/play_world.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_window.h"
#include "platform/gles/frame_renderer.h"

namespace brevant::bench {

inline bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!end || *end || v < 1 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

inline double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

// The process's processor time, its GL threads and any worker included: steadier than the wall
// clock on a busy machine.
inline double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](timeval t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return s(u.ru_utime) + s(u.ru_stime);
}

struct WindowGame {
  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<FrameRenderer> renderer;
  std::unique_ptr<PlayWorld> world;
};

// Campaign hole `hole` in a window, its data kept in `data`; nothing, with the reason printed
// after `tool`, when the window, the renderer or the hole cannot be had.
inline std::optional<WindowGame> OpenHoleInWindow(const char* tool, int hole,
                                                  const std::filesystem::path& data,
                                                  const WindowOptions& windowOptions = {}) {
  WindowGame game;
  std::optional<WindowError> windowError;
  game.window = DesktopWindow::Open(windowOptions, windowError);
  if (!game.window) {
    std::fprintf(stderr, "%s: %s\n", tool,
                 windowError ? windowError->message.c_str() : "no window");
    return std::nullopt;
  }
  std::string error;
  game.renderer = FrameRenderer::Create("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", error);
  if (!game.renderer) {
    std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
    return std::nullopt;
  }
  game.world = PlayWorld::Create({AppPaths::ContentDir(), data, data / "cloud"}, error);
  if (!game.world || !game.world->StartCampaignHole(hole, false)) {
    std::fprintf(stderr, "%s: cannot build hole %d: %s\n", tool, hole, error.c_str());
    return std::nullopt;
  }
  return game;
}

}  // namespace brevant::bench
