// Turns SDL's events into the game's input events and notes quit and resize requests.
#pragma once

#include <unordered_map>

#include "platform/desktop/game_pads.h"
#include "platform/input/input_state.h"

namespace brevant {

class DesktopWindow;

struct PumpResult {
  bool quit = false;     // the window was closed, or SIGINT or SIGTERM came
  bool resized = false;  // the drawable size may have changed (resize, minimise, restore)
  bool focusChanged =
      false;  // the window gained or lost the keyboard focus, or was minimised or restored
  // The window's own keys, which the game never sees: F11 or Alt+Enter toggle fullscreen, F12
  // asks for a screenshot.
  bool toggleFullscreen = false;
  bool screenshot = false;
  // The window system lost what the window showed (it was uncovered): draw it again.
  bool exposed = false;
};

class EventPump {
 public:
  // Reads every waiting event into `input` (after its BeginFrame).
  PumpResult Pump(const DesktopWindow& window, InputState& input);

 private:
  // The key each physical key's press was reported as, so its release matches it even when a
  // modifier changed in between (Shift+/ is '?').
  std::unordered_map<int, KeyCode> pressedAs_;
  GamePads pads_;
  long long fingerId_ = -1;  // the finger that is the pointer; -1 when none is
  int fingersDown_ = 0;
};

}  // namespace brevant
