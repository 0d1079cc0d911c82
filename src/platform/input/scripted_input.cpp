// Frames of scripted input events, fed one frame at a time.
#include "platform/input/scripted_input.h"

namespace brevant {

// Builds a queue of frames, each a list of events, and plays it into an InputState. The calls that
// write an event go through Add, which puts it into the last frame; Current opens one when none is
// open, so back() has a frame to return. FeedNextFrame takes frames from the front, so writing and
// feeding can alternate on one script.
std::vector<InputEvent>& ScriptedInput::Current() {
  if (!frameOpen_) {
    frames_.emplace_back();
    frameOpen_ = true;
  }
  return frames_.back();
}

ScriptedInput& ScriptedInput::Add(const InputEvent& event) {
  Current().push_back(event);
  if (event.type == InputEventType::PointerDown || event.type == InputEventType::PointerMove ||
      event.type == InputEventType::PointerUp)
    lastPosition_ = event.position;
  return *this;
}

ScriptedInput& ScriptedInput::Press(Vector2 position) {
  return Add(InputEvent::PointerDown(position));
}
ScriptedInput& ScriptedInput::Move(Vector2 position) {
  return Add(InputEvent::PointerMove(position));
}
ScriptedInput& ScriptedInput::Release() { return Release(lastPosition_); }
ScriptedInput& ScriptedInput::Release(Vector2 position) {
  return Add(InputEvent::PointerUp(position));
}
ScriptedInput& ScriptedInput::KeyDown(KeyCode key) { return Add(InputEvent::KeyDown(key)); }
ScriptedInput& ScriptedInput::KeyUp(KeyCode key) { return Add(InputEvent::KeyUp(key)); }
ScriptedInput& ScriptedInput::Touches(int count) { return Add(InputEvent::Touches(count)); }
ScriptedInput& ScriptedInput::Scroll(Vector2 steps) { return Add(InputEvent::Scroll(steps)); }

ScriptedInput& ScriptedInput::NextFrame(int frames) {
  Current();  // the frame being closed exists even when it is empty
  for (int i = 0; i < frames; ++i) frames_.emplace_back();
  // NextFrame(3) adds three frames and leaves the last open; NextFrame(0) only closes, so the next
  // event starts a new frame.
  frameOpen_ = frames > 0;
  return *this;
}

ScriptedInput& ScriptedInput::Drag(Vector2 from, Vector2 to, int moveFrames) {
  Press(from);
  for (int i = 1; i <= moveFrames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(moveFrames);
    // With moveFrames 4, t runs 0.25, 0.5, 0.75, 1, so the last move lands on `to`.
    NextFrame().Move(from + (to - from) * t);
  }
  return NextFrame().Release(to).NextFrame();
}

ScriptedInput& ScriptedInput::TapKey(KeyCode key, int holdFrames) {
  KeyDown(key);
  return NextFrame(holdFrames).KeyUp(key);
}

void ScriptedInput::FeedNextFrame(InputState& state) {
  if (frames_.empty()) return;
  for (const InputEvent& e : frames_.front()) state.Apply(e);
  frames_.pop_front();
  // The last frame is gone, so the next event must start another; back() on an empty deque is
  // undefined.
  if (frames_.empty()) frameOpen_ = false;
}

}  // namespace brevant
