// The browser's frame: events, step, draw, slices; size, visibility and context loss.
#include "platform/web/web_frame_loop.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>

#include "platform/application.h"
#include "platform/background_work.h"
#include "platform/gles/frame_renderer.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/web/web_page.h"

namespace brevant::web {
namespace {

// The longest step a frame may take, so a stall (a tab in the background) is not one leap.
constexpr double kMaxFrameSeconds = 0.1;
// What the background work may take of each frame after it is drawn (a frame at 60 a second is
// 16.7 ms).
constexpr auto kSliceBudget = std::chrono::milliseconds(4);
// CSS pixels per inch, by the web's definition.
constexpr float kCssDpi = 96;
// How early a display frame may come and still be taken at the game's own rate: the display's
// frames come a little unevenly.
constexpr double kRateSlackMs = 4;

// Whether a display frame at `nowMs` comes too soon after the last one taken for the rate the
// game asks for (battery saving asks for 30 a second): the browser then shows the last picture
// and the events wait for the next frame taken.
bool TooSoonForTheRate(double nowMs, double lastMs) {
  const int rate = Application::targetFrameRate;
  return rate > 0 && lastMs >= 0 && nowMs - lastMs < 1000.0 / rate - kRateSlackMs;
}

// The frame's own work in milliseconds, kept where the page's tests and benchmarks read it.
void NoteFrameWork(double ms) {
  EM_ASM(
      {
        var t = window.brevantFrameWork || (window.brevantFrameWork = []);
        if (t.length < 20000) t.push($0);
      },
      ms);
}

}  // namespace

WebFrameLoop::WebFrameLoop(WebCanvas& canvas, std::filesystem::path uiFont)
    : canvas_(canvas), uiFont_(std::move(uiFont)), input_("#canvas") {}

WebFrameLoop::~WebFrameLoop() = default;

std::unique_ptr<WebFrameLoop> WebFrameLoop::Create(WebCanvas& canvas, std::filesystem::path uiFont,
                                                   std::string& error) {
  std::unique_ptr<WebFrameLoop> loop(new WebFrameLoop(canvas, std::move(uiFont)));
  loop->renderer_ = FrameRenderer::Create(loop->uiFont_, error);
  if (!loop->renderer_) return nullptr;
  loop->NoteSize();
  return loop;
}

void WebFrameLoop::NoteSize() {
  const CanvasSize& size = canvas_.size();
  if (size.hasArea()) Camera::SetScreenSize(size.width, size.height);
  GameInput().SetScreenDpi(kCssDpi * static_cast<float>(size.pixelRatio));
}

void WebFrameLoop::Frame(double nowMs) {
  if (scene_ && paced && TooSoonForTheRate(nowMs, lastMs_)) return;
  const double started = emscripten_get_now();
  if (canvas_.Refit()) {
    NoteSize();
    if (hooks.onResize) hooks.onResize();
  }
  InputState& input = GameInput();
  input.BeginFrame();
  input_.Drain(input, canvas_.size());
  if (!scene_) return;
  // A page in the background is paused as an app sent to the background is.
  const bool hidden = PageHidden();
  if (hidden != paused_) scene_->SetPaused(hidden);
  paused_ = hidden;
  if (hooks.beforeStep) hooks.beforeStep();

  const double dt = lastMs_ < 0 ? 1.0 / 60 : std::min((nowMs - lastMs_) / 1000, kMaxFrameSeconds);
  lastMs_ = nowMs;
  scene_->Step(static_cast<float>(dt));

  if (canvas_.TakeRestored()) {
    // Every GL object went with the old context: the renderer makes its own again.
    renderer_.reset();
    std::string error;
    renderer_ = FrameRenderer::Create(uiFont_, error);
    if (!renderer_) Log::Error("Web - cannot draw again after the context came back: " + error);
  }
  const CanvasSize& size = canvas_.size();
  if (renderer_ && !canvas_.contextLost() && size.hasArea())
    renderer_->Render(*scene_, size.width, size.height);
  RunFrameSlices(kSliceBudget);
  if (hooks.afterFrame) hooks.afterFrame();
  NoteFrameWork(emscripten_get_now() - started);
}

}  // namespace brevant::web
