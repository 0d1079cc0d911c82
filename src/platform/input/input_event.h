// One raw input event, as a backend (the SDL pump or a script) hands it to the input state.
#pragma once

#include "platform/input/key_code.h"
#include "platform/math/vector.h"

namespace brevant {

enum class InputEventType {
  PointerDown,
  PointerMove,
  PointerUp,
  Scroll,
  KeyDown,
  KeyUp,
  TouchCount
};

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  Vector2 position;      // pointer events: pixels, origin bottom-left; Scroll: wheel steps (y up)
  float pressure = 1;    // pointer events: 1 for a mouse, the reported pressure for a touch
  bool isTouch = false;  // pointer events: the pointer is a finger
  KeyCode key = KeyCode::Escape;  // key events
  int touchCount = 0;             // TouchCount events: fingers now on the screen

  static InputEvent PointerDown(Vector2 p, float pressure = 1, bool touch = false) {
    return {InputEventType::PointerDown, p, pressure, touch, KeyCode::Escape, 0};
  }
  static InputEvent PointerMove(Vector2 p, float pressure = 1, bool touch = false) {
    return {InputEventType::PointerMove, p, pressure, touch, KeyCode::Escape, 0};
  }
  static InputEvent PointerUp(Vector2 p, bool touch = false) {
    return {InputEventType::PointerUp, p, 0, touch, KeyCode::Escape, 0};
  }
  static InputEvent Scroll(Vector2 steps) {
    return {InputEventType::Scroll, steps, 0, false, KeyCode::Escape, 0};
  }
  static InputEvent KeyDown(KeyCode k) { return {InputEventType::KeyDown, {}, 0, false, k, 0}; }
  static InputEvent KeyUp(KeyCode k) { return {InputEventType::KeyUp, {}, 0, false, k, 0}; }
  static InputEvent Touches(int count) {
    return {InputEventType::TouchCount, {}, 0, true, KeyCode::Escape, count};
  }
};

}  // namespace brevant
