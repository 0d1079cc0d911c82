// The desktop game: reads the command line, opens the window and runs the frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "demo_scene.h"
#include "game_options.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/desktop/game_loop.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace {

constexpr const char* kUiFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

int Run(const brevant::GameOptions& options) {
  using namespace brevant;
  if (options.dataDir) AppPaths::SetDataDir(*options.dataDir);

  std::optional<WindowError> windowError;
  WindowOptions windowOptions;
  windowOptions.fullscreen = options.fullscreen;
  auto window = DesktopWindow::Open(windowOptions, windowError);
  if (!window) {
    std::fprintf(stderr, "brevant: %s\n", windowError ? windowError->message.c_str() : "no window");
    return 1;
  }
  std::string rendererError;
  auto renderer = FrameRenderer::Create(kUiFont, rendererError);
  if (!renderer) {
    std::fprintf(stderr, "brevant: cannot draw with OpenGL ES 3.0: %s\n", rendererError.c_str());
    return 1;
  }

  Scene scene;
  BuildDemoScene(scene);
  LoopOptions loop;
  loop.maxFrames = options.frames;
  loop.screenshot = options.screenshot;
  return RunGameLoop(*window, *renderer, scene, loop) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  brevant::ParsedOptions parsed = brevant::ParseGameOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "brevant: %s\n%s\n", parsed.error.c_str(), brevant::GameUsage());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("%s\n", brevant::GameUsage());
    std::printf(
        "  --data-dir DIR     keep the player's data in DIR\n"
        "  --hole N           start on campaign hole N (at least 1; default 2)\n"
        "  --frames N         quit after N frames\n"
        "  --screenshot FILE  write a PNG of the window before quitting\n"
        "  --fullscreen       fill the screen\n"
        "  --help             show this help\n");
    return 0;
  }
  brevant::Log::SetEchoLevel(brevant::LogLevel::Warning);
  return Run(parsed.options);
}
