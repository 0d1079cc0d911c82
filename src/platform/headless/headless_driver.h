// Steps a scene with a fixed frame time and no window: tests, tools and terminal play.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/input/input_state.h"
#include "platform/input/scripted_input.h"
#include "platform/scene/scene.h"

namespace brevant {

class HeadlessDriver {
 public:
  explicit HeadlessDriver(Scene& scene, float frameTime = 1.0f / 60.0f)
      : scene_(&scene), frameTime_(frameTime) {}

  void SetFrameTime(float seconds) { frameTime_ = seconds; }
  // Input events to play into GameInput(), one scripted frame per stepped frame (not owned).
  void SetInput(ScriptedInput* script) { input_ = script; }
  float frameTime() const { return frameTime_; }

  void Advance(int frames = 1) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Steps until `done` holds (checked before each frame) or maxFrames have run; true if it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  // Steps for at least `seconds` of unscaled time.
  void AdvanceSeconds(double seconds) {
    double end = scene_->time().unscaledTime + seconds;
    while (scene_->time().unscaledTime < end - 1e-9) Frame();
  }

 private:
  // Input first, so the frame's components read this frame's events.
  void Frame() {
    InputState& input = GameInput();
    input.BeginFrame();
    if (input_) input_->FeedNextFrame(input);
    scene_->Step(frameTime_);
  }

  Scene* scene_;
  float frameTime_;
  ScriptedInput* input_ = nullptr;
};

}  // namespace brevant
