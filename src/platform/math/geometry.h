// Axis-aligned bounds, rays and screen rectangles.
#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace brevant {

struct Bounds {
  Vector3 center, extents;  // extents are half sizes

  Bounds() = default;
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  void Encapsulate(Vector3 p) { SetMinMax(Min(min(), p), Max(max(), p)); }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Distance along the ray to the first point inside, if the ray meets the box.
  std::optional<float> IntersectRay(Vector3 origin, Vector3 dir) const;
};

class Matrix4x4;
// The world-space axis-aligned box around a local box carried by `localToWorld`.
Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(float px, float py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  // The overlap of two rectangles; no area when they do not meet.
  Rect Intersect(const Rect& o) const {
    float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
    float x1 = xMax() < o.xMax() ? xMax() : o.xMax(), y1 = yMax() < o.yMax() ? yMax() : o.yMax();
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
  }
};

}  // namespace brevant
