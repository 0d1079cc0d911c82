// The pointer and keys as the game reads them in one frame, built from the backend's events.
#pragma once

#include <array>

#include "platform/input/input_event.h"
#include "platform/input/key_code.h"
#include "platform/math/vector.h"

namespace brevant {

// The one pointer: the mouse and the first finger are the same pointer to the game.
struct PointerState {
  Vector2 position;      // pixels, origin bottom-left, as camera screen points
  Vector2 delta;         // movement since the previous frame (since the press on a press frame)
  Vector2 scrollDelta;   // wheel steps turned during this frame (y up, x right)
  bool down = false;     // pressed during this frame
  bool held = false;     // pressed now
  bool up = false;       // released during this frame
  float pressure = 0;    // 1 for a held mouse button; the touch pressure for a finger; 0 when up
  bool isTouch = false;  // the last pointer event came from a finger
};

// What the player last pressed with: prompts and help speak of the controls in its words.
enum class InputDevice { Pointer, Keys, Pad };

class InputState {
 public:
  // Starts a frame: the this-frame flags clear and movement is measured from here.
  void BeginFrame();
  // Events apply in the order they happened; a press and a release within one frame both show.
  void Apply(const InputEvent& event);

  const PointerState& pointer() const { return pointer_; }
  bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
  // Fingers on the screen now (0 with a mouse).
  int touchCount() const { return touchCount_; }

  // The device of the last press (a pointer press or a key press; a backend with a pad says so
  // through UseDevice). Moves of the pointer alone do not count: a mouse nudged on the desk is
  // not a change of hands.
  InputDevice lastDevice() const { return lastDevice_; }
  void UseDevice(InputDevice device) { lastDevice_ = device; }

  // Screen dots per inch; 0 when the screen does not say.
  float screenDpi() const { return screenDpi_; }
  void SetScreenDpi(float dpi) { screenDpi_ = dpi > 0 ? dpi : 0; }
  // The screen reports how hard a finger presses (pressure other than 0 or 1 has been seen).
  bool touchPressureSupported() const { return touchPressureSupported_; }

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  PointerState pointer_;
  Vector2 frameStartPosition_;
  std::array<KeyState, kKeyCodeCount> keys_{};
  int touchCount_ = 0;
  float screenDpi_ = 0;
  bool touchPressureSupported_ = false;
  InputDevice lastDevice_ = InputDevice::Pointer;
};

// The input state the running game reads; the backend that drives the frames feeds it.
InputState& GameInput();

}  // namespace brevant
