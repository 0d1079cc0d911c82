// Rotations as unit quaternions, with Euler angles in degrees applied z, then x, then y.
#pragma once

#include "platform/math/vector.h"

namespace brevant {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
  // Rotation of `degrees` about `axis`; positive angles turn +y towards +z about +x,
  // +z towards +x about +y and +x towards +y about +z.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation by z degrees about z, then x about x, then y about y (all about world axes).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // Rotation whose forward (+z) axis points along `forward` with `up` as close to +y as it can be.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
  Vector3 EulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  Quaternion operator*(Quaternion o) const;
  Vector3 operator*(Vector3 v) const;
  // Same rotation: q and -q are equal; compares with a small tolerance.
  bool operator==(Quaternion o) const;
};

float Angle(Quaternion a, Quaternion b);
Quaternion Slerp(Quaternion a, Quaternion b, float t);

}  // namespace brevant
