// The page's pointer, touch and keyboard events as the game's input events: the left mouse button
// and the first finger are the one pointer, every finger counts towards the touches, and Escape
// (or the browser's back key) is the back key.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/web/web_canvas.h"

namespace brevant {
class InputState;
}

namespace brevant::web {

class WebInput {
 public:
  // Listens on the canvas (pointer, touch) and the window (keys) until destroyed.
  explicit WebInput(const char* canvasSelector);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  // Hands the events since the last call to `input` (after its BeginFrame), in the canvas's
  // drawing-buffer pixels (origin bottom left).
  void Drain(InputState& input, const CanvasSize& size);

  // Callbacks' side: positions in CSS pixels from the canvas's top left.
  struct Raw {
    InputEvent event;
    bool cssPosition = false;  // `event.position` still in CSS pixels, top down
  };
  void Push(InputEvent event, bool cssPosition) { pending_.push_back({event, cssPosition}); }
  // The finger that is the pointer (-1 when none) and the fingers down.
  long fingerId = -1;
  int fingersDown = 0;
  bool mouseDown = false;
  // The key each physical key's press was reported as, so its release matches it.
  std::unordered_map<std::string, KeyCode> pressedAs;

 private:
  std::string selector_;
  std::vector<Raw> pending_;
};

}  // namespace brevant::web
