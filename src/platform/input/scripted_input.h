// Input written ahead of time, frame by frame: tests and terminal play drive the game with it.
#pragma once

#include <deque>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/input_state.h"

namespace brevant {

class ScriptedInput {
 public:
  // Events go into the frame being written, in call order.
  ScriptedInput& Press(Vector2 position);
  ScriptedInput& Move(Vector2 position);
  ScriptedInput& Release();  // where the pointer last was
  ScriptedInput& Release(Vector2 position);
  ScriptedInput& KeyDown(KeyCode key);
  ScriptedInput& KeyUp(KeyCode key);
  ScriptedInput& Touches(int count);
  ScriptedInput& Scroll(Vector2 steps);
  ScriptedInput& Add(const InputEvent& event);
  // Closes the frame being written and opens `frames` later ones (the skipped ones stay empty).
  ScriptedInput& NextFrame(int frames = 1);

  // Press at `from`, move in a straight line to `to` over `moveFrames` frames (one move a
  // frame), release there on the frame after; the frame after the release is left open.
  ScriptedInput& Drag(Vector2 from, Vector2 to, int moveFrames);
  // Key down on this frame, up `holdFrames` frames later.
  ScriptedInput& TapKey(KeyCode key, int holdFrames = 1);

  // Applies the next written frame to `state` (after its BeginFrame); nothing once done.
  void FeedNextFrame(InputState& state);
  bool done() const { return frames_.empty(); }
  int framesLeft() const { return static_cast<int>(frames_.size()); }

 private:
  std::vector<InputEvent>& Current();

  std::deque<std::vector<InputEvent>> frames_;
  bool frameOpen_ = false;
  Vector2 lastPosition_;
};

}  // namespace brevant
