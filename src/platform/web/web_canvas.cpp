// Creating the WebGL 2 context, sizing the canvas, and following context loss.
#include "platform/web/web_canvas.h"

#include <cmath>

#include <emscripten/html5.h>

#include "platform/log.h"

namespace brevant::web {

std::unique_ptr<WebCanvas> WebCanvas::Open(const char* selector, std::string& error) {
  std::unique_ptr<WebCanvas> canvas(new WebCanvas());
  canvas->selector_ = selector;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  // Kept after each frame, so a picture read from the canvas is the frame the game drew.
  attributes.preserveDrawingBuffer = EM_TRUE;
  attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector, &attributes);
  if (context <= 0) {
    error = "this browser cannot draw the game: it offers no WebGL 2";
    return nullptr;
  }
  canvas->context_ = context;
  emscripten_webgl_make_context_current(context);
  emscripten_set_webglcontextlost_callback(selector, canvas.get(), EM_FALSE,
                                           reinterpret_cast<em_webgl_context_callback>(&OnLost));
  emscripten_set_webglcontextrestored_callback(
      selector, canvas.get(), EM_FALSE, reinterpret_cast<em_webgl_context_callback>(&OnRestored));
  canvas->Refit();
  return canvas;
}

WebCanvas::~WebCanvas() {
  emscripten_set_webglcontextlost_callback(selector_.c_str(), nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(selector_.c_str(), nullptr, EM_FALSE, nullptr);
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

bool WebCanvas::Refit() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  CanvasSize next;
  next.pixelRatio = emscripten_get_device_pixel_ratio();
  next.width = static_cast<int>(std::lround(cssWidth * next.pixelRatio));
  next.height = static_cast<int>(std::lround(cssHeight * next.pixelRatio));
  if (next == size_) return false;
  size_ = next;
  if (size_.hasArea())
    emscripten_set_canvas_element_size(selector_.c_str(), size_.width, size_.height);
  return true;
}

bool WebCanvas::TakeRestored() {
  const bool restored = restored_;
  restored_ = false;
  return restored;
}

bool WebCanvas::OnLost(int, const void*, void* self) {
  Log::Warning("Web - the WebGL context was lost; the game waits for it to come back");
  static_cast<WebCanvas*>(self)->lost_ = true;
  return true;  // preventDefault: the browser may give it back
}

bool WebCanvas::OnRestored(int, const void*, void* self) {
  Log::Info("Web - the WebGL context is back");
  auto* canvas = static_cast<WebCanvas*>(self);
  canvas->lost_ = false;
  canvas->restored_ = true;
  emscripten_webgl_make_context_current(canvas->context_);
  return true;
}

}  // namespace brevant::web
