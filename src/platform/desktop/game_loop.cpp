// Frame pacing, screen size updates and the closing screenshot.
#include "platform/desktop/game_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/application.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/event_pump.h"
#include "platform/gles/frame_renderer.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// The longest step a frame may take, so a stall (a dragged window, a debugger) is not one leap.
constexpr float kMaxFrameSeconds = 0.1f;
// The display (or the window system) paces frames up to this rate by itself.
constexpr int kDisplayRate = 60;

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
  return WritePng(file, size.width, size.height,
                  renderer.ReadFrameTopDown(size.width, size.height));
}

}  // namespace

bool RunGameLoop(DesktopWindow& window, FrameRenderer& renderer, Scene& scene,
                 const LoopOptions& options) {
  EventPump pump;
  PixelSize size = window.DrawableSize();
  NoteScreen(window, size);
  auto last = std::chrono::steady_clock::now();
  bool captured = !options.screenshot;
  bool paused = false;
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
    if (events.focusChanged) {
      // Minimised or in the background, the game is paused as an app sent to the background is.
      const bool nowPaused = window.minimised() || !window.hasInputFocus();
      if (nowPaused != paused) scene.SetPaused(nowPaused);
      paused = nowPaused;
    }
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
    bool quitting =
        Application::QuitRequested() || (options.quitAfterFrame && options.quitAfterFrame());
    if ((lastFrame || quitting) && options.screenshot)
      captured = Capture(renderer, size, *options.screenshot);
    window.SwapBuffers();
    if (quitting) break;
    if (Application::targetFrameRate > 0 && Application::targetFrameRate < kDisplayRate) {
      // Battery saving asks for fewer frames than the display shows: wait out the rest of the
      // frame.
      const auto frameEnd = now + std::chrono::duration<double>(1.0 / Application::targetFrameRate);
      std::this_thread::sleep_until(
          std::chrono::time_point_cast<std::chrono::steady_clock::duration>(frameEnd));
    }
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
