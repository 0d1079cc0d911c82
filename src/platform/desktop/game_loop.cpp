// Frame pacing, screen size updates and the closing screenshot.
#include "platform/desktop/game_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/desktop_window.h"
#include "platform/desktop/event_pump.h"
#include "platform/desktop/frame_renderer.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// The longest step a frame may take, so a stall (a dragged window, a debugger) is not one leap.
constexpr float kMaxFrameSeconds = 0.1f;

void NoteScreen(const DesktopWindow& window, PixelSize size) {
  // A minimised window keeps the last real size, so nothing divides by a zero height.
  if (size.hasArea()) Camera::SetScreenSize(size.width, size.height);
  GameInput().SetScreenDpi(window.DotsPerInch());
}

bool Capture(const FrameRenderer& renderer, PixelSize size, const std::filesystem::path& file) {
  if (!size.hasArea()) {
    Log::Error("Screenshot: the window has no area to capture");
    return false;
  }
  return WritePng(file, size.width, size.height, renderer.ReadFrameTopDown(size.width, size.height));
}

}  // namespace

bool RunGameLoop(DesktopWindow& window, FrameRenderer& renderer, Scene& scene,
                 const LoopOptions& options) {
  EventPump pump;
  PixelSize size = window.DrawableSize();
  NoteScreen(window, size);
  auto last = std::chrono::steady_clock::now();
  bool captured = !options.screenshot;
  for (int frame = 0; options.maxFrames <= 0 || frame < options.maxFrames; ++frame) {
    InputState& input = GameInput();
    input.BeginFrame();
    PumpResult events = pump.Pump(window, input);
    if (events.resized) {
      size = window.DrawableSize();
      NoteScreen(window, size);
      if (options.onResize) options.onResize();
    }
    if (events.quit) break;
    if (options.beforeStep) options.beforeStep();

    auto now = std::chrono::steady_clock::now();
    float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
    last = now;
    scene.Step(dt);

    if (!size.hasArea()) {
      // Minimised: keep the game ticking slowly and draw nothing.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    renderer.Render(scene, size.width, size.height);
    if (options.captureRequest) {
      if (auto file = options.captureRequest()) {
        if (!Capture(renderer, size, *file)) return false;
      }
    }
    bool lastFrame = options.maxFrames > 0 && frame + 1 == options.maxFrames;
    if (lastFrame && options.screenshot) captured = Capture(renderer, size, *options.screenshot);
    window.SwapBuffers();
    if (options.quitRequest && options.quitRequest()) break;
  }
  if (!captured) {
    // Closed before the last frame: draw once more for the picture.
    size = window.DrawableSize();
    if (size.hasArea()) renderer.Render(scene, size.width, size.height);
    captured = Capture(renderer, size, *options.screenshot);
  }
  return captured;
}

}  // namespace brevant
