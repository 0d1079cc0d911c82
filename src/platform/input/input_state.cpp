// Per-frame pointer and key state from raw events.
#include "platform/input/input_state.h"

namespace brevant {

void InputState::BeginFrame() {
  pointer_.down = false;
  pointer_.up = false;
  pointer_.delta = {};
  pointer_.scrollDelta = {};
  frameStartPosition_ = pointer_.position;
  for (KeyState& k : keys_) k.down = k.up = false;
}

void InputState::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::PointerDown:
      pointer_.isTouch = event.isTouch;
      pointer_.position = event.position;
      lastDevice_ = InputDevice::Pointer;
      if (pointer_.held) break;  // a second press without a release: still the same press
      pointer_.held = true;
      pointer_.down = true;
      pointer_.pressure = event.pressure;
      frameStartPosition_ = event.position;  // no jump from wherever the pointer was before
      break;
    case InputEventType::PointerMove:
      pointer_.isTouch = event.isTouch;
      pointer_.position = event.position;
      if (pointer_.held) pointer_.pressure = event.pressure;
      break;
    case InputEventType::PointerUp:
      pointer_.position = event.position;
      if (!pointer_.held)
        break;  // a release with no press seen (e.g. pressed before the window had focus)
      pointer_.held = false;
      pointer_.up = true;
      pointer_.pressure = 0;
      break;
    case InputEventType::Scroll:
      pointer_.scrollDelta = pointer_.scrollDelta + event.position;
      break;
    case InputEventType::KeyDown: {
      KeyState& k = keys_[Index(event.key)];
      lastDevice_ = InputDevice::Keys;
      if (!k.held) k.down = true;  // auto-repeat is not a new press
      k.held = true;
      break;
    }
    case InputEventType::KeyUp: {
      KeyState& k = keys_[Index(event.key)];
      if (k.held) k.up = true;
      k.held = false;
      break;
    }
    case InputEventType::TouchCount:
      touchCount_ = event.touchCount > 0 ? event.touchCount : 0;
      break;
  }
  if (event.isTouch && event.pressure > 0 && event.pressure < 1) touchPressureSupported_ = true;
  pointer_.delta = pointer_.position - frameStartPosition_;
}

InputState& GameInput() {
  static InputState state;
  return state;
}

}  // namespace brevant
