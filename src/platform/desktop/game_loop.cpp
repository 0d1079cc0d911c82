// Frame pacing, screen size updates and the closing screenshot.
#include "platform/desktop/game_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/application.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/event_pump.h"
#include "platform/gles/frame_renderer.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/frame_signature.h"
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

// A file name for the player's screenshot that names the moment and takes no existing file.
std::filesystem::path ScreenshotFile(const std::filesystem::path& folder) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
  std::filesystem::path file = folder / ("Brevant " + std::string(stamp) + ".png");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / ("Brevant " + std::string(stamp) + " (" + std::to_string(n) + ").png");
  return file;
}

}  // namespace

bool RunGameLoop(DesktopWindow& window, FrameRenderer& renderer, Scene& scene,
                 const LoopOptions& options) {
  using Clock = std::chrono::steady_clock;
  EventPump pump;
  PixelSize size = window.DrawableSize();
  NoteScreen(window, size);
  auto last = Clock::now();
  bool captured = !options.screenshot;
  bool paused = false;
  bool screenshotWanted = false;
  const int displayRate = window.RefreshRate();
  // What the window shows now, when it is known (unknown: draw the next frame whatever it holds).
  bool shownKnown = false;
  std::uint64_t shown = 0;
  const bool keepUnchanged = options.keepUnchangedFrames && options.paced;
  for (int frame = 0; options.maxFrames <= 0 || frame < options.maxFrames; ++frame) {
    InputState& input = GameInput();
    input.BeginFrame();
    PumpResult events = pump.Pump(window, input);
    if (events.toggleFullscreen) {
      window.ToggleFullscreen();
      events.resized = true;
    }
    screenshotWanted = screenshotWanted || events.screenshot;
    if (events.exposed) shownKnown = false;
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
    window.KeepScreenAwake(!paused && options.keepScreenAwake && options.keepScreenAwake());

    auto stepStart = Clock::now();
    float dt = std::min(std::chrono::duration<float>(stepStart - last).count(), kMaxFrameSeconds);
    last = stepStart;
    scene.Step(dt);

    // The frame's end: the next one starts no sooner than the rate allows. Swaps that wait for
    // the display pace the frames themselves while the game is in front.
    int rate = window.vsync() || !options.paced ? 0 : displayRate;
    if (Application::targetFrameRate > 0 && Application::targetFrameRate < kDisplayRate)
      rate =
          rate == 0 ? Application::targetFrameRate : std::min(rate, Application::targetFrameRate);
    if (paused || !size.hasArea()) rate = kBackgroundRate;
    const auto frameEnd = stepStart + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(rate > 0 ? 1.0 / rate : 0));

    if (!size.hasArea()) {
      // Minimised: keep the game ticking slowly and draw nothing.
      std::this_thread::sleep_until(frameEnd);
      continue;
    }
    bool lastFrame = options.maxFrames > 0 && frame + 1 == options.maxFrames;
    bool quitting =
        Application::QuitRequested() || (options.quitAfterFrame && options.quitAfterFrame());
    std::optional<std::filesystem::path> captureFile;
    if (options.captureRequest) captureFile = options.captureRequest();
    const bool readsFrame = captureFile ||
                            (screenshotWanted && !options.screenshotFolder.empty()) ||
                            ((lastFrame || quitting) && options.screenshot);
    const std::optional<std::uint64_t> now =
        keepUnchanged ? FrameSignature(scene, size.width, size.height) : std::nullopt;
    const bool signatureKnown = now.has_value();
    const std::uint64_t signature = now.value_or(0);
    if (!readsFrame && signatureKnown && shownKnown && signature == shown) {
      // Nothing on the screen would change: the window keeps the frame it shows.
      if (quitting) break;
      if (rate > 0) std::this_thread::sleep_until(frameEnd);
      continue;
    }
    renderer.Render(scene, size.width, size.height);
    shownKnown = signatureKnown;
    shown = signature;
    if (captureFile && !Capture(renderer, size, *captureFile)) return false;
    if (screenshotWanted && !options.screenshotFolder.empty()) {
      // The player's own screenshot: a failure is told, never the end of the game.
      screenshotWanted = false;
      std::error_code ec;
      std::filesystem::create_directories(options.screenshotFolder, ec);
      const std::filesystem::path file = ScreenshotFile(options.screenshotFolder);
      const bool written = Capture(renderer, size, file);
      if (written) Log::Info("Screenshot: saved " + file.string());
      if (options.screenshotTaken)
        options.screenshotTaken(written ? file : std::filesystem::path());
    }
    if ((lastFrame || quitting) && options.screenshot)
      captured = Capture(renderer, size, *options.screenshot);
    window.SwapBuffers();
    if (quitting) break;
    if (rate > 0) std::this_thread::sleep_until(frameEnd);
  }
  window.KeepScreenAwake(false);
  if (!captured) {
    // Closed before the last frame: draw once more for the picture.
    size = window.DrawableSize();
    if (size.hasArea()) renderer.Render(scene, size.width, size.height);
    captured = Capture(renderer, size, *options.screenshot);
  }
  return captured;
}

}  // namespace brevant
