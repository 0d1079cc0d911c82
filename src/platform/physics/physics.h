// Ray casts against the enabled box colliders of a scene.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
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

// Colliders are kept in a grid of unit cells by their world boxes, refreshed lazily when their
// objects move, so that the many short downward probes of the board touch only nearby colliders.
class Physics {
 public:
  // Triggers are hit unless the query says otherwise.
  bool queriesHitTriggers = true;

  void Register(BoxCollider* c);
  void Unregister(BoxCollider* c);
  // The object (or a parent) moved: its colliders' boxes are refreshed before the next query.
  void MarkMoved(GameObject& object);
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
  struct Entry {
    std::uint64_t order = 0;  // registration order: the tie-break between equal distances
    Bounds box;
    std::vector<std::int64_t> cells;  // empty for large colliders
    bool stale = true;
  };
  static std::int64_t CellKey(int x, int z) {
    return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
  }
  void Refresh() const;
  void Place(BoxCollider* c, Entry& e) const;
  void Unplace(BoxCollider* c, Entry& e) const;
  void Candidates(Vector3 origin, Vector3 dir, float maxDistance, std::vector<BoxCollider*>& out) const;

  std::vector<BoxCollider*> colliders_;
  std::uint64_t nextOrder_ = 0;
  mutable std::unordered_map<BoxCollider*, Entry> entries_;
  mutable std::unordered_map<std::int64_t, std::vector<BoxCollider*>> grid_;
  mutable std::vector<BoxCollider*> large_;
  mutable std::vector<BoxCollider*> stale_;
};

}  // namespace brevant
