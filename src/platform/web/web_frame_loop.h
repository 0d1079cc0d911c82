// One frame of the game in the browser, run from requestAnimationFrame: the page's events, a
// scene step, a drawn frame, then the background work's slices. The canvas follows the page's
// size, a hidden page pauses the game, and a lost WebGL context pauses drawing until it comes
// back, when the renderer is made anew (the scene, and so the hole, is untouched).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/web/web_canvas.h"
#include "platform/web/web_input.h"

namespace brevant {
class FrameRenderer;
class Scene;
}  // namespace brevant

namespace brevant::web {

struct WebLoopHooks {
  std::function<void()> beforeStep;  // after the events reached the input state
  std::function<void()> afterFrame;  // after the frame was drawn and the slices ran
  std::function<void()> onResize;    // the canvas's size changed (a resize, a rotation)
};

class WebFrameLoop {
 public:
  // Null, with `error`, when the renderer cannot draw in the canvas's context.
  static std::unique_ptr<WebFrameLoop> Create(WebCanvas& canvas, std::filesystem::path uiFont,
                                              std::string& error);
  ~WebFrameLoop();

  void SetScene(Scene* scene) { scene_ = scene; }
  WebLoopHooks hooks;
  // Frames are taken at the game's rate (60 a second, 30 with battery saving); unpaced, every
  // display frame is taken, for benchmarks that lift the browser's own limit.
  bool paced = true;
  // Runs one frame at `nowMs` (the animation frame's time).
  void Frame(double nowMs);

 private:
  WebFrameLoop(WebCanvas& canvas, std::filesystem::path uiFont);
  void NoteSize();

  WebCanvas& canvas_;
  std::filesystem::path uiFont_;
  std::unique_ptr<FrameRenderer> renderer_;
  WebInput input_;
  Scene* scene_ = nullptr;
  double lastMs_ = -1;
  bool paused_ = false;
};

}  // namespace brevant::web
