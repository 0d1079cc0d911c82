// Box collider geometry and ray tests.
#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {

// Tests world rays against an oriented box by carrying the ray into local space, where the box is
// axis-aligned, and carrying the hit back out. Center and size are read on each call, so changes
// show in the next query. Enabling and disabling the component registers it with the scene's
// physics and takes it out again.
Bounds BoxCollider::bounds() const {
  return TransformBounds(transform().localToWorldMatrix(), Bounds(center, size));
}

std::optional<float> BoxCollider::IntersectRay(const Ray& ray, float maxDistance, Vector3* point,
                                               Vector3* normal) const {
  const Transform& t = transform();
  const Matrix4x4& toLocal = t.worldToLocalMatrix();
  Vector3 o = toLocal.MultiplyPoint3x4(ray.origin);
  Vector3 d = toLocal.MultiplyVector(ray.direction);
  Bounds local(center, size);
  std::optional<float> s = local.IntersectRay(o, d);
  if (!s) return std::nullopt;
  Vector3 localHit = o + d * *s;
  Vector3 worldHit = t.localToWorldMatrix().MultiplyPoint3x4(localHit);
  float dist = Distance(ray.origin, worldHit);
  if (dist > maxDistance) return std::nullopt;
  if (point) *point = worldHit;
  if (normal) {
    // The face of the box the hit lies on, in world space.
    Vector3 rel = localHit - center, half = size * 0.5f;
    Vector3 n{};
    float best = -1;
    const float comps[3] = {half.x > 0 ? std::fabs(rel.x) / half.x : 0,
                            half.y > 0 ? std::fabs(rel.y) / half.y : 0,
                            half.z > 0 ? std::fabs(rel.z) / half.z : 0};
    for (int i = 0; i < 3; ++i)
      if (comps[i] > best) {
        best = comps[i];
        n = i == 0   ? Vector3{rel.x < 0 ? -1.f : 1.f, 0, 0}
            : i == 1 ? Vector3{0, rel.y < 0 ? -1.f : 1.f, 0}
                     : Vector3{0, 0, rel.z < 0 ? -1.f : 1.f};
      }
    *normal = t.TransformDirection(n).Normalized();
  }
  return dist;
}

void BoxCollider::OnEnable() { scene().physics().Register(this); }
void BoxCollider::OnDisable() { scene().physics().Unregister(this); }

}  // namespace brevant
