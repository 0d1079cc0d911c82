// Nearest-hit ray casts over the registered colliders.
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"

namespace brevant {

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

void Physics::Register(BoxCollider* c) {
  if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end())
    colliders_.push_back(c);
}

void Physics::Unregister(BoxCollider* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            LayerMask mask,
                                            QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  Vector3 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0) return hits;
  bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  Ray ray{origin, dir};
  for (BoxCollider* c : colliders_) {
    if (c->isTrigger && !hitTriggers) continue;
    if (!Layers::InMask(c->gameObject().layer, mask)) continue;
    RaycastHit hit;
    if (auto d = c->IntersectRay(ray, maxDistance, &hit.point, &hit.normal)) {
      hit.collider = c;
      hit.distance = *d;
      hits.push_back(hit);
    }
  }
  // Stable: equal distances keep registration order, so results never depend on sort internals.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask mask, QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, mask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace brevant
