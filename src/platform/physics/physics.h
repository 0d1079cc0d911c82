// Ray casts against the enabled box colliders of a scene.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/physics/cell_table.h"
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

// A test a collider must pass to be hit at all (null: every collider may be hit).
using RaycastFilter = bool (*)(const BoxCollider&);

// Colliders are kept in a grid of unit cells by their world boxes, refreshed lazily when their
// objects move, so that the many short downward probes of the board touch only nearby colliders.
// Registering, unregistering and moving cost the collider's own cells, never a walk of all
// colliders, and a nearest-hit query allocates nothing once the scene has warmed up.
class Physics {
 public:
  Physics();
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // Triggers are hit unless the query says otherwise.
  bool queriesHitTriggers = true;

  void Register(BoxCollider* c);
  void Unregister(BoxCollider* c);
  // The object (or a parent) moved: its colliders' boxes are refreshed before the next query.
  void MarkMoved(GameObject& object);
  size_t ColliderCount() const { return entries_.size(); }

  // The nearest hit along the ray within maxDistance, on the layers in mask; equal distances go
  // to the earlier-registered collider.
  std::optional<RaycastHit> Raycast(
      Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
      RaycastFilter accept = nullptr) const;
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(
      Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) const;

 private:
  struct Entry {
    BoxCollider* collider = nullptr;
    std::uint64_t order = 0;  // registration order: the tie-break between equal distances
    Bounds box;
    int x0 = 0, x1 = -1, z0 = 0, z1 = -1;  // grid cells covered; none while unplaced
    bool large = false;                    // tested by every query instead of through the grid
    bool stale = true;
    mutable std::uint64_t visit = 0;  // the last query that looked at it
  };
  // One collider in one grid cell: cells chain their colliders through a shared pool.
  struct CellNode {
    BoxCollider* collider = nullptr;
    std::uint32_t next = CellTable::kNone;
  };
  Entry& EntryOf(const BoxCollider& c) const;
  void Refresh() const;
  void Place(Entry& e) const;
  void Unplace(Entry& e) const;
  template <class Visit>
  void ForEachCandidate(Vector3 origin, Vector3 dir, float maxDistance, Visit&& visit) const;
  // Where the ray enters the collider's grid box, when the collider may be hit at all.
  std::optional<float> Reach(const Entry& e, const Ray& ray, float maxDistance, LayerMask mask,
                             bool hitTriggers) const;
  // The exact hit on the collider's box.
  bool Test(const Entry& e, const Ray& ray, float maxDistance, RaycastHit& hit) const;
  struct Reached {
    const Entry* entry;
    float near;
  };

  std::uint64_t nextOrder_ = 0;
  mutable std::uint64_t queries_ = 0;
  // Dense, indexed by each collider's slot; a removal moves the last entry into the gap.
  mutable std::vector<Entry> entries_;
  mutable CellTable grid_;  // cell → its first node
  mutable std::vector<CellNode> nodes_;
  mutable std::uint32_t freeNodes_ = CellTable::kNone;  // chained through `next`
  mutable std::vector<BoxCollider*> large_;
  mutable std::vector<BoxCollider*> stale_;
  mutable std::vector<Reached> reached_;  // one query's candidates; kept to spare allocations
};

}  // namespace brevant
