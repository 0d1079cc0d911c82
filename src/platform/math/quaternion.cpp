// Quaternion maths for the engine layer.
#include "platform/math/quaternion.h"

#include <cmath>

namespace brevant {

// Builds, combines, blends and reads back rotations. Euler multiplies three AngleAxis turns and
// EulerAngles undoes that same order through matrix entries, so the two must change together. In a
// product the right-hand rotation acts first. Rotating a vector, comparing and blending expect
// unit quaternions.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  double half = static_cast<double>(degrees) * 0.5 * (3.14159265358979323846 / 180.0);
  float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // z first, then x, then y: q = qy * qx * qz.
  return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
         AngleAxis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  // Normalized returns zero for a tiny vector, so a missing direction ends here as no rotation.
  if (f.SqrMagnitude() < 1e-10f) return Identity();
  Vector3 r = Cross(up, f);
  if (r.SqrMagnitude() < 1e-10f) {
    // Forward is parallel to up: pick any perpendicular right axis.
    r = Cross(Vector3::Forward(), f);
    // With forward along z the first substitute vanishes too, and the x axis takes over.
    if (r.SqrMagnitude() < 1e-10f) r = Cross(Vector3::Right(), f);
  }
  // The cross product shrinks as up nears forward, so r needs scaling; u, made from two
  // perpendicular unit vectors, does not.
  r = r.Normalized();
  Vector3 u = Cross(f, r);
  // Columns of the rotation matrix are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times a component that is well away from zero. Unrotated axes give
  // trace 3, s = 4 and w = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    // A half turn about y has diagonal -1, 1, -1, so the trace is -1 and this branch gives s = 4,
    // y = 1.
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::Normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q x v) + 2 q x (q x v)
  Vector3 q{x, y, z};
  Vector3 t = Cross(q, v) * 2.0f;
  return v + t * w + Cross(q, t);
}

// For unit quaternions the tolerance amounts to a turn of roughly 0.16 degrees.
bool Quaternion::operator==(Quaternion o) const {
  float dot = x * o.x + y * o.y + z * o.z + w * o.w;
  return std::fabs(dot) > 1.0f - 1e-6f;
}

// Turns -90 into 270, and snaps values a hair below 360 to 0 so that rounding noise around zero
// does not read as a full turn.
static float WrapDegrees(double d) {
  double r = std::fmod(d, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0 - 1e-9) r = 0;
  return static_cast<float>(r);
}

Vector3 Quaternion::EulerAngles() const {
  // R = Ry * Rx * Rz. Matrix entries (row, column) in double for a stable decomposition.
  double qx = x, qy = y, qz = z, qw = w;
  double m01 = 2 * (qx * qy - qw * qz);
  double m02 = 2 * (qx * qz + qw * qy);
  double m10 = 2 * (qx * qy + qw * qz);
  double m11 = 1 - 2 * (qx * qx + qz * qz);
  double m12 = 2 * (qy * qz - qw * qx);
  double m22 = 1 - 2 * (qx * qx + qy * qy);
  double m00 = 1 - 2 * (qy * qy + qz * qz);
  constexpr double kRad = 180.0 / 3.14159265358979323846;
  double sx = -m12;
  double ex, ey, ez;
  // sx is the sine of the x angle. Within about 0.26 degrees of the pole, the entries used in the
  // general case all shrink towards zero and their atan2 loses meaning.
  if (sx > 0.99999) {
    // Looking straight down the y axis: only y - z is defined; put it all in y.
    ex = 90;
    ez = 0;
    ey = std::atan2(m01, m00) * kRad;
  } else if (sx < -0.99999) {
    // At this pole only y + z is defined and m01 is -sin(y + z), hence the flipped sign.
    ex = -90;
    ez = 0;
    ey = std::atan2(-m01, m00) * kRad;
  } else {
    ex = std::asin(sx) * kRad;
    ey = std::atan2(m02, m22) * kRad;
    ez = std::atan2(m10, m11) * kRad;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

float Angle(Quaternion a, Quaternion b) {
  float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  // Rounding can lift the dot product just above 1, where acos gives NaN.
  dot = std::min(dot, 1.0f);
  return 2.0f * std::acos(dot) * kRad2Deg;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  t = Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps its rotation but makes the blend take the shorter way round.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // Nearly equal inputs make sin(theta) too small to divide by, so they are blended linearly and
  // brought back to unit length.
  if (dot > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(dot);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace brevant
