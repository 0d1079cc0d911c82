// The clock of a scene: scaled and unscaled frame time, game time and frame count.
#pragma once

#include <cstdint>

namespace brevant {

struct FrameTime {
  float deltaTime = 0;  // scaled by timeScale
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // the physics step that fixed-step fades advance by
  double time = 0;               // scaled seconds since the scene started
  double unscaledTime = 0;
  std::int64_t frameCount = 0;
  double fixedTime = 0;  // scaled seconds covered by the fixed steps taken so far
  std::int64_t fixedStepCount = 0;

  void Advance(float unscaledDt) {
    unscaledDeltaTime = unscaledDt;
    deltaTime = unscaledDt * timeScale;
    time += static_cast<double>(deltaTime);
    unscaledTime += static_cast<double>(unscaledDt);
    ++frameCount;
  }
  // The fixed steps this frame's scaled time has completed; each is then taken with TakeFixedStep.
  bool FixedStepDue() const {
    return fixedDeltaTime > 0 && fixedTime + static_cast<double>(fixedDeltaTime) <= time + 1e-9;
  }
  void TakeFixedStep() {
    fixedTime += static_cast<double>(fixedDeltaTime);
    ++fixedStepCount;
  }
};

// The clock of the scene being stepped (or the last one made), for code that reads the time the
// way engine components do.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static std::int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
};

}  // namespace brevant
