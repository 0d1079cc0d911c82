// Slab test for rays against axis-aligned boxes.
#include "platform/math/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/matrix.h"

namespace brevant {

// Finds where a ray enters a box by narrowing one interval of ray parameters axis by axis, and
// fits a new box around a transformed one from its eight corners. The ray result counts in lengths
// of dir, which need not be a unit vector.
std::optional<float> Bounds::IntersectRay(Vector3 origin, Vector3 dir) const {
  float tmin = -std::numeric_limits<float>::infinity();
  float tmax = std::numeric_limits<float>::infinity();
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {dir.x, dir.y, dir.z};
  const Vector3 lo3 = min(), hi3 = max();
  const float lo[3] = {lo3.x, lo3.y, lo3.z};
  const float hi[3] = {hi3.x, hi3.y, hi3.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of planes cannot be divided by; it only has to start between
    // them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i];
    float t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  if (tmax < 0) return std::nullopt;
  // A start inside the box leaves tmin negative, which becomes 0.
  return std::max(tmin, 0.0f);
}

Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local) {
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  Vector3 e = local.extents;
  for (int i = 0; i < 8; ++i) {
    Vector3 corner =
        local.center + Vector3{(i & 1) ? e.x : -e.x, (i & 2) ? e.y : -e.y, (i & 4) ? e.z : -e.z};
    Vector3 w = localToWorld.MultiplyPoint3x4(corner);
    lo = Min(lo, w);
    hi = Max(hi, w);
  }
  Bounds b;
  b.SetMinMax(lo, hi);
  return b;
}

}  // namespace brevant
