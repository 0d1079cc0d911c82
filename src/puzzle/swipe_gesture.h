// The swipe that rolls a shape, measured in real time and in proportion to the screen, so the
// same finger movement rolls the same way at any frame rate and on any screen: where it locks
// onto a direction, how far the shape tilts after the finger, and whether letting go completes
// the roll (far enough, or a quick flick) or cancels it.
#pragma once

#include <deque>

#include "platform/math/vector.h"

namespace brevant {

// Distances in pixels and speeds in pixels a second, from the screen's short side S.
struct SwipeMetrics {
  float lockDistance = 0;      // moved this far from the press, the swipe picks its direction
  float rollDistance = 0;      // let go this far along the direction, the roll completes
  float flickDistance = 0;     // a flick completes from this far
  float flickSpeed = 0;        // along the direction over the last tenth of a second
  float fullTiltDistance = 0;  // the shape follows the finger: on its edge at 90° from here

  // A thumb sweeps about a tenth of the short side across a phone without thinking (54 px on a
  // 540 px wide one): a roll completes from 8.5 %, so that swipe rolls with room to spare rather
  // than on the edge of the rule. A quick flick of 4 % rolls too. The direction locks
  // after 2.5 % (never under 8 px, so a shaky press is no swipe), and the shape is on its edge
  // after 20 %, so it tilts visibly with the finger before the roll is decided.
  static SwipeMetrics ForScreen(float width, float height);
};

class SwipeGesture {
 public:
  explicit SwipeGesture(SwipeMetrics metrics = {}) : metrics_(metrics) {}

  // The press: where and when (unscaled seconds).
  void Begin(Vector2 at, double time);
  // Every pointer position seen after it, in order, with its time.
  void Track(Vector2 at, double time);
  // The finger has moved far enough from the press to choose a direction.
  bool ReadyToLock() const;
  // From here on the swipe is measured along `screenAxis` (the screen image of the direction
  // chosen, unit length).
  void Lock(Vector2 screenAxis);

  bool locked() const { return locked_; }
  // The movement since the press, on screen.
  Vector2 Delta() const { return last_ - press_; }
  // How far the finger has come along the locked direction since the press (negative behind).
  float Travel() const;
  // 0 to 1: the shape's tilt towards its edge (1 is on the edge, 90°).
  float Tilt() const;
  // Along the locked direction, over the last tenth of a second (pixels a second).
  float Speed() const;
  // Letting go now completes the roll: far enough, or a flick far and fast enough.
  bool Completes() const;

  const SwipeMetrics& metrics() const { return metrics_; }

 private:
  struct Sample {
    Vector2 at;
    double time;
  };
  SwipeMetrics metrics_;
  Vector2 press_, last_;
  Vector2 axis_;
  bool locked_ = false;
  std::deque<Sample> samples_;  // the last few tenths of a second, oldest first
};

}  // namespace brevant
