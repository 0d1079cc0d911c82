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

void EraseOne(std::vector<BoxCollider*>& list, const BoxCollider* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

// Equal distances keep registration order, so results never depend on the grid's layout.
bool Nearer(float distance, std::uint64_t order, float bestDistance, std::uint64_t bestOrder) {
  return distance != bestDistance ? distance < bestDistance : order < bestOrder;
}
}  // namespace

GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

Physics::Physics() = default;
Physics::~Physics() = default;

Physics::Entry& Physics::EntryOf(const BoxCollider& c) const {
  return entries_[static_cast<size_t>(c.physicsSlot_.value)];
}

void Physics::Register(BoxCollider* c) {
  if (c->physicsSlot_.value >= 0) return;
  c->physicsSlot_.value = static_cast<std::int32_t>(entries_.size());
  Entry& e = entries_.emplace_back();
  e.collider = c;
  e.order = nextOrder_++;
  stale_.push_back(c);
  ++c->gameObject().collidersRegistered_;
}

void Physics::Unregister(BoxCollider* c) {
  if (c->physicsSlot_.value < 0) return;
  auto slot = static_cast<size_t>(c->physicsSlot_.value);
  Entry& e = entries_[slot];
  Unplace(e);
  if (e.stale) EraseOne(stale_, c);
  // The last entry fills the gap; only its collider's slot changes.
  if (slot + 1 != entries_.size()) {
    e = entries_.back();
    e.collider->physicsSlot_.value = static_cast<std::int32_t>(slot);
  }
  entries_.pop_back();
  c->physicsSlot_.value = -1;
  --c->gameObject().collidersRegistered_;
}

void Physics::MarkMoved(GameObject& object) {
  for (const auto& component : object.components()) {
    auto* c = dynamic_cast<BoxCollider*>(component.get());
    if (!c || c->physicsSlot_.value < 0) continue;
    Entry& e = EntryOf(*c);
    if (!e.stale) {
      e.stale = true;
      stale_.push_back(c);
    }
  }
}

void Physics::Unplace(Entry& e) const {
  if (e.large) {
    EraseOne(large_, e.collider);
    e.large = false;
    return;
  }
  for (int x = e.x0; x <= e.x1; ++x)
    for (int z = e.z0; z <= e.z1; ++z) {
      const std::uint64_t key = CellTable::Key(x, z);
      std::uint32_t& head = grid_.At(key);
      for (std::uint32_t* link = &head; *link != CellTable::kNone; link = &nodes_[*link].next) {
        const std::uint32_t n = *link;
        if (nodes_[n].collider != e.collider) continue;
        *link = nodes_[n].next;
        nodes_[n] = {nullptr, freeNodes_};
        freeNodes_ = n;
        break;
      }
      if (head == CellTable::kNone) grid_.Erase(key);
    }
  e.x1 = e.x0 - 1;
}

void Physics::Place(Entry& e) const {
  e.box = e.collider->bounds();
  // A hair wider than the collider, so rounding never lets the coarse test miss a border hit.
  e.box.extents += Vector3{1e-4f, 1e-4f, 1e-4f};
  Vector3 lo = e.box.min(), hi = e.box.max();
  e.x0 = static_cast<int>(std::floor(lo.x));
  e.x1 = static_cast<int>(std::floor(hi.x));
  e.z0 = static_cast<int>(std::floor(lo.z));
  e.z1 = static_cast<int>(std::floor(hi.z));
  if (e.x1 - e.x0 >= kLargeCells || e.z1 - e.z0 >= kLargeCells) {
    e.large = true;
    e.x1 = e.x0 - 1;
    large_.push_back(e.collider);
    return;
  }
  for (int x = e.x0; x <= e.x1; ++x)
    for (int z = e.z0; z <= e.z1; ++z) {
      std::uint32_t n = freeNodes_;
      if (n != CellTable::kNone) {
        freeNodes_ = nodes_[n].next;
      } else {
        n = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
      }
      std::uint32_t& head = grid_.At(CellTable::Key(x, z));
      nodes_[n] = {e.collider, head};
      head = n;
    }
}

void Physics::Refresh() const {
  // Placing never marks anything stale, so the list can be walked in place.
  for (BoxCollider* c : stale_) {
    Entry& e = EntryOf(*c);
    Unplace(e);
    Place(e);
    e.stale = false;
  }
  stale_.clear();
}

template <class Visit>
void Physics::ForEachCandidate(Vector3 origin, Vector3 dir, float maxDistance, Visit&& visit) const {
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e9f;
  Vector3 end = origin + dir * reach;
  float minX = std::min(origin.x, end.x), maxX = std::max(origin.x, end.x);
  float minZ = std::min(origin.z, end.z), maxZ = std::max(origin.z, end.z);
  double spanX = std::floor(static_cast<double>(maxX)) - std::floor(static_cast<double>(minX)) + 1;
  double spanZ = std::floor(static_cast<double>(maxZ)) - std::floor(static_cast<double>(minZ)) + 1;
  if (spanX * spanZ > kMaxQueryCells) {
    for (const Entry& e : entries_) visit(e);
    return;
  }
  // A collider spanning several cells of the query is met in each: the stamp visits it once.
  const std::uint64_t stamp = ++queries_;
  auto once = [&](BoxCollider* c) {
    const Entry& e = EntryOf(*c);
    if (e.visit == stamp) return;
    e.visit = stamp;
    visit(e);
  };
  for (BoxCollider* c : large_) once(c);
  for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::floor(maxX)); ++x)
    for (int z = static_cast<int>(std::floor(minZ)); z <= static_cast<int>(std::floor(maxZ)); ++z) {
      for (std::uint32_t n = grid_.Get(CellTable::Key(x, z)); n != CellTable::kNone; n = nodes_[n].next)
        once(nodes_[n].collider);
    }
}

bool Physics::Test(const Entry& e, const Ray& ray, float maxDistance, LayerMask mask,
                   bool hitTriggers, RaycastHit& hit) const {
  BoxCollider* c = e.collider;
  if (c->isTrigger && !hitTriggers) return false;
  if (!Layers::InMask(c->gameObject().layer, mask)) return false;
  auto near = e.box.IntersectRay(ray.origin, ray.direction);
  if (!near || *near > maxDistance) return false;
  auto d = c->IntersectRay(ray, maxDistance, &hit.point, &hit.normal);
  if (!d) return false;
  hit.collider = c;
  hit.distance = *d;
  return true;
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
  ForEachCandidate(origin, dir, maxDistance, [&](const Entry& e) {
    RaycastHit hit;
    if (Test(e, ray, maxDistance, mask, hitTriggers, hit)) hits.push_back(hit);
  });
  std::sort(hits.begin(), hits.end(), [this](const RaycastHit& a, const RaycastHit& b) {
    return Nearer(a.distance, EntryOf(*a.collider).order, b.distance, EntryOf(*b.collider).order);
  });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           LayerMask mask, QueryTriggerInteraction triggers,
                                           RaycastFilter accept) const {
  Vector3 dir = direction.Normalized();
  if (dir.SqrMagnitude() == 0) return std::nullopt;
  Refresh();
  bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
  Ray ray{origin, dir};
  std::optional<RaycastHit> best;
  std::uint64_t bestOrder = 0;
  ForEachCandidate(origin, dir, maxDistance, [&](const Entry& e) {
    RaycastHit hit;
    if (!Test(e, ray, maxDistance, mask, hitTriggers, hit)) return;
    if (accept && !accept(*e.collider)) return;
    if (best && !Nearer(hit.distance, e.order, best->distance, bestOrder)) return;
    best = hit;
    bestOrder = e.order;
  });
  return best;
}

}  // namespace brevant
