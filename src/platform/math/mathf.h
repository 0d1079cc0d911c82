// Scalar helpers with the engine's rounding and comparison rules.
#pragma once

#include <algorithm>
#include <cmath>

namespace brevant {

// Rounds to the nearest whole number, sending exact halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Every grid snap in the game uses this rule.
inline float RoundHalfEven(float v) { return std::nearbyint(v); }
inline double RoundHalfEven(double v) { return std::nearbyint(v); }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int ClampInt(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Steps `current` toward `target` by at most `maxDelta`, landing on it exactly.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Rises from 0 to `length` and falls back, every 2 x `length` of t.
inline float PingPong(float t, float length) {
  if (length <= 0) return 0;
  float m = std::fmod(std::fabs(t), 2 * length);
  return length - std::fabs(m - length);
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

}  // namespace brevant
