// Measuring a swipe.
#include "puzzle/swipe_gesture.h"

#include <algorithm>

namespace brevant {
namespace {

float Along(Vector2 v, Vector2 axis) { return v.x * axis.x + v.y * axis.y; }

// The window the speed is taken over, and how much history is kept for it.
constexpr double kSpeedWindow = 0.1;
constexpr double kHistory = 0.25;

}  // namespace

SwipeMetrics SwipeMetrics::ForScreen(float width, float height) {
  const float s = std::max(1.0f, std::min(width, height));
  SwipeMetrics m;
  m.lockDistance = std::max(8.0f, 0.025f * s);
  m.rollDistance = 0.085f * s;
  m.flickDistance = 0.04f * s;
  m.flickSpeed = 0.8f * s;
  m.fullTiltDistance = 0.20f * s;
  return m;
}

void SwipeGesture::Begin(Vector2 at, double time) {
  press_ = last_ = at;
  locked_ = false;
  axis_ = {};
  samples_.clear();
  samples_.push_back({at, time});
}

void SwipeGesture::Track(Vector2 at, double time) {
  last_ = at;
  if (!samples_.empty() && time <= samples_.back().time) {
    samples_.back().at = at;  // more than one position in a frame: the last one counts
  } else {
    samples_.push_back({at, time});
  }
  while (samples_.size() > 2 && samples_.back().time - samples_[1].time >= kHistory)
    samples_.pop_front();
}

bool SwipeGesture::ReadyToLock() const {
  return !locked_ && Delta().Magnitude() > metrics_.lockDistance;
}

void SwipeGesture::Lock(Vector2 screenAxis) {
  axis_ = screenAxis.Normalized();
  locked_ = true;
}

float SwipeGesture::Travel() const { return locked_ ? Along(Delta(), axis_) : 0.0f; }

float SwipeGesture::Tilt() const {
  if (metrics_.fullTiltDistance <= 0) return 0;
  return std::clamp(Travel() / metrics_.fullTiltDistance, 0.0f, 1.0f);
}

float SwipeGesture::Speed() const {
  if (!locked_ || samples_.size() < 2) return 0;
  const Sample& now = samples_.back();
  // The position a tenth of a second ago, between the samples around it; the press when the
  // swipe is younger than that.
  const double from = now.time - kSpeedWindow;
  Sample then = samples_.front();
  for (size_t i = 1; i < samples_.size(); ++i) {
    const Sample& a = samples_[i - 1];
    const Sample& b = samples_[i];
    if (b.time < from) continue;
    if (a.time < from && b.time > a.time) {
      const float t = static_cast<float>((from - a.time) / (b.time - a.time));
      then = {a.at + (b.at - a.at) * t, from};
    } else {
      then = a;
    }
    break;
  }
  const double span = now.time - then.time;
  if (span <= 0) return 0;
  return static_cast<float>(static_cast<double>(Along(now.at - then.at, axis_)) / span);
}

bool SwipeGesture::Completes() const {
  const float travel = Travel();
  if (travel >= metrics_.rollDistance) return true;
  return travel >= metrics_.flickDistance && Speed() >= metrics_.flickSpeed;
}

}  // namespace brevant
