// Ray casts against the enabled box colliders of a scene.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/layers.h"

namespace brevant {

class BoxCollider;
class GameObject;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  GameObject& gameObject() const;
};

class Physics {
 public:
  // Triggers are hit unless the query says otherwise.
  bool queriesHitTriggers = true;

  void Register(BoxCollider* c);
  void Unregister(BoxCollider* c);
  const std::vector<BoxCollider*>& colliders() const { return colliders_; }

  // The nearest hit along the ray within maxDistance, on the layers in mask.
  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                    LayerMask mask = kAllLayers,
                                    QueryTriggerInteraction triggers =
                                        QueryTriggerInteraction::UseGlobal) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                     LayerMask mask = kAllLayers,
                                     QueryTriggerInteraction triggers =
                                         QueryTriggerInteraction::UseGlobal) const;

 private:
  std::vector<BoxCollider*> colliders_;
};

}  // namespace brevant
