// Nearest-hit ray casts over the registered colliders, with a unit-cell grid as broad phase.
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"

namespace brevant {
namespace {
// A collider wider than this many cells on x or z is tested by every query instead.
constexpr int kLargeCells = 64;
// A query whose footprint spans more cells than this tests every collider.
constexpr int kMaxQueryCells = 256;
}  // namespace

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

void Physics::Register(BoxCollider* c) {
  if (entries_.count(c)) return;
  colliders_.push_back(c);
  Entry& e = entries_[c];
  e.order = nextOrder_++;
  stale_.push_back(c);
  ++c->gameObject().collidersRegistered_;
}

void Physics::Unregister(BoxCollider* c) {
  auto it = entries_.find(c);
  if (it == entries_.end()) return;
  Unplace(c, it->second);
  entries_.erase(it);
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  stale_.erase(std::remove(stale_.begin(), stale_.end(), c), stale_.end());
  --c->gameObject().collidersRegistered_;
}

void Physics::MarkMoved(GameObject& object) {
  for (BoxCollider* c : object.GetComponents<BoxCollider>()) {
    auto it = entries_.find(c);
    if (it != entries_.end() && !it->second.stale) {
      it->second.stale = true;
      stale_.push_back(c);
    }
  }
}

void Physics::Unplace(BoxCollider* c, Entry& e) const {
  if (e.cells.empty()) {
    large_.erase(std::remove(large_.begin(), large_.end(), c), large_.end());
    return;
  }
  for (std::int64_t key : e.cells) {
    auto bucket = grid_.find(key);
    if (bucket == grid_.end()) continue;
    auto& v = bucket->second;
    v.erase(std::remove(v.begin(), v.end(), c), v.end());
    if (v.empty()) grid_.erase(bucket);
  }
  e.cells.clear();
}

void Physics::Place(BoxCollider* c, Entry& e) const {
  e.box = c->bounds();
  // A hair wider than the collider, so rounding never lets the coarse test miss a border hit.
  e.box.extents += Vector3{1e-4f, 1e-4f, 1e-4f};
  Vector3 lo = e.box.min(), hi = e.box.max();
  int x0 = static_cast<int>(std::floor(lo.x)), x1 = static_cast<int>(std::floor(hi.x));
  int z0 = static_cast<int>(std::floor(lo.z)), z1 = static_cast<int>(std::floor(hi.z));
  if (x1 - x0 >= kLargeCells || z1 - z0 >= kLargeCells) {
    large_.push_back(c);
    return;
  }
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z) {
      e.cells.push_back(CellKey(x, z));
      grid_[CellKey(x, z)].push_back(c);
    }
}

void Physics::Refresh() const {
  if (stale_.empty()) return;
  std::vector<BoxCollider*> work;
  work.swap(stale_);
  for (BoxCollider* c : work) {
    auto it = entries_.find(c);
    if (it == entries_.end()) continue;
    Unplace(c, it->second);
    Place(c, it->second);
    it->second.stale = false;
  }
}

void Physics::Candidates(Vector3 origin, Vector3 dir, float maxDistance,
                         std::vector<BoxCollider*>& out) const {
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e9f;
  Vector3 end = origin + dir * reach;
  float minX = std::min(origin.x, end.x), maxX = std::max(origin.x, end.x);
  float minZ = std::min(origin.z, end.z), maxZ = std::max(origin.z, end.z);
  double spanX = std::floor(static_cast<double>(maxX)) - std::floor(static_cast<double>(minX)) + 1;
  double spanZ = std::floor(static_cast<double>(maxZ)) - std::floor(static_cast<double>(minZ)) + 1;
  if (spanX * spanZ > kMaxQueryCells) {
    out = colliders_;
    return;
  }
  out = large_;
  for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::floor(maxX)); ++x)
    for (int z = static_cast<int>(std::floor(minZ)); z <= static_cast<int>(std::floor(maxZ)); ++z) {
      auto bucket = grid_.find(CellKey(x, z));
      if (bucket != grid_.end()) out.insert(out.end(), bucket->second.begin(), bucket->second.end());
    }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            LayerMask mask,
                                            QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits;
  Vector3 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0) return hits;
  Refresh();
  bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  Ray ray{origin, dir};
  std::vector<BoxCollider*> candidates;
  Candidates(origin, dir, maxDistance, candidates);
  std::vector<std::uint64_t> order;
  for (BoxCollider* c : candidates) {
    if (c->isTrigger && !hitTriggers) continue;
    if (!Layers::InMask(c->gameObject().layer, mask)) continue;
    const Entry& e = entries_.at(c);
    auto near = e.box.IntersectRay(origin, dir);
    if (!near || *near > maxDistance) continue;
    RaycastHit hit;
    if (auto d = c->IntersectRay(ray, maxDistance, &hit.point, &hit.normal)) {
      hit.collider = c;
      hit.distance = *d;
      hits.push_back(hit);
    }
  }
  // Equal distances keep registration order, so results never depend on the grid's layout.
  std::sort(hits.begin(), hits.end(), [this](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return entries_.at(a.collider).order < entries_.at(b.collider).order;
  });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask mask, QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, mask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

}  // namespace brevant
