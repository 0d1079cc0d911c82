// The game's canvas and its WebGL 2 context: sized to the page at the device's pixel ratio,
// re-fitted when the page's size or the phone's rotation changes; it notes when the browser takes
// the context away and gives it back.
#pragma once

#include <memory>
#include <string>

namespace brevant::web {

struct CanvasSize {
  int width = 0, height = 0;  // drawing-buffer pixels
  double pixelRatio = 1;      // drawing-buffer pixels per CSS pixel
  bool hasArea() const { return width > 0 && height > 0; }
  bool operator==(const CanvasSize&) const = default;
};

class WebCanvas {
 public:
  // Null, with the reason in `error`, when the browser gives no WebGL 2 context.
  static std::unique_ptr<WebCanvas> Open(const char* selector, std::string& error);
  ~WebCanvas();
  WebCanvas(const WebCanvas&) = delete;
  WebCanvas& operator=(const WebCanvas&) = delete;

  // Sets the drawing buffer to the canvas's CSS size × the pixel ratio; true when that changed.
  bool Refit();
  const CanvasSize& size() const { return size_; }
  // The context is gone (the GPU was reset, or the tab gave it up): draw nothing until restored.
  bool contextLost() const { return lost_; }
  // True once after the browser gave a lost context back: every GL object must be made again.
  bool TakeRestored();

 private:
  WebCanvas() = default;
  static bool OnLost(int, const void*, void* self);
  static bool OnRestored(int, const void*, void* self);

  std::string selector_;
  long context_ = 0;
  CanvasSize size_;
  bool lost_ = false;
  bool restored_ = false;
};

}  // namespace brevant::web
