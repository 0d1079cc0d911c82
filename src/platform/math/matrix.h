// 4x4 matrices (column-major) for transforms and projections.
#pragma once

#include <array>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace brevant {

struct Matrix4x4 {
  // m[column * 4 + row], as OpenGL expects.
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4x4 Identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float& At(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
  float At(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

  Matrix4x4 operator*(const Matrix4x4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Matrix4x4 Inverse() const;
};

}  // namespace brevant
