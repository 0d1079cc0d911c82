// Cubic Hermite evaluation of keyed curves.
#include "generation/curve.h"

namespace brevant {

// Builds curves from keys and evaluates them by finding the two keys around a time and blending
// their values and slopes. Keys must be in increasing time, since the search walks them in order.
AnimationCurve AnimationCurve::Flat(std::initializer_list<std::pair<float, float>> points) {
  AnimationCurve c;
  for (auto [t, v] : points) c.keys.push_back({t, v, 0, 0});
  return c;
}

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The search needs no bounds check: t is already known to lie before the last key.
  std::size_t i = 1;
  while (keys[i].time < t) ++i;
  const Keyframe& a = keys[i - 1];
  const Keyframe& b = keys[i];
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // Slopes are per unit of time, so dt scales them to the segment. Flat keys (0, 5) and (10, 8) at
  // t = 5 give 6.5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace brevant
