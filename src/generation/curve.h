// A function of one number given by keys and evaluated as a cubic Hermite curve between them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace brevant {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
};

struct AnimationCurve {
  std::vector<Keyframe> keys;  // in increasing time

  AnimationCurve() = default;
  // Keys with flat tangents, as (time, value) pairs.
  static AnimationCurve Flat(std::initializer_list<std::pair<float, float>> points);

  // The first value before the first key, the last value after the last, Hermite in between;
  // 0 without keys.
  float Evaluate(float t) const;
  // The time of the last key (0 without keys).
  float LastTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

}  // namespace brevant
