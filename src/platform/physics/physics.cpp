// Nearest-hit ray casts over the registered colliders, with a unit-cell grid as broad phase.
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/math/matrix.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace brevant {
namespace {
// A collider wider than this many cells on x or z is tested by every query instead.
constexpr int kLargeCells = 64;
// A query whose footprint spans more cells than this tests every collider.
constexpr int kMaxQueryCells = 256;

// Grid cells are centred on whole numbers, as the board's tiles are: cell k holds
// [k - 0.5, k + 0.5). A box fills the cells from the one holding its low edge to the one below
// its high edge, so a unit tile fills exactly one; queries reach a slack past their own line,
// more than the coarse boxes stand out beyond the placed ones, and so meet every box they touch.
int FirstCell(double v) { return static_cast<int>(std::floor(v + 0.5)); }
int LastCell(double high) { return static_cast<int>(std::ceil(high + 0.5)) - 1; }
double Slack(double v) { return 1e-3 + 1e-6 * std::fabs(v); }

float MaxAbs(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// The world box around a collider: its centre carried by the matrix, and each half size the sum
// of the box's half sizes along the matrix's axes (the eight corners' box, without the corners).
Bounds WorldBox(const BoxCollider& c) {
  const Matrix4x4& m = c.transform().localToWorldMatrix();
  const Vector3 h = c.size * 0.5f;
  auto reach = [&](int row) {
    return std::fabs(m.At(row, 0)) * h.x + std::fabs(m.At(row, 1)) * h.y +
           std::fabs(m.At(row, 2)) * h.z;
  };
  Bounds b;
  b.center = m.MultiplyPoint3x4(c.center);
  b.extents = {reach(0), reach(1), reach(2)};
  return b;
}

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
  GameObject& owner = c->gameObject();
  owner.soleCollider_ = ++owner.collidersRegistered_ == 1 ? c : nullptr;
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
  GameObject& owner = c->gameObject();
  --owner.collidersRegistered_;
  if (owner.soleCollider_ == c) owner.soleCollider_ = nullptr;
}

void Physics::MarkMoved(GameObject& object) {
  auto mark = [this](BoxCollider* c) {
    if (c->physicsSlot_.value < 0) return;
    Entry& e = EntryOf(*c);
    if (!e.stale) {
      e.stale = true;
      stale_.push_back(c);
    }
  };
  // Most objects have one collider: no search of their components for it.
  if (object.soleCollider_) {
    mark(object.soleCollider_);
    return;
  }
  for (const auto& component : object.components())
    if (auto* c = dynamic_cast<BoxCollider*>(component.get())) mark(c);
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
  const Bounds exact = WorldBox(*e.collider);
  // The coarse test's box is a hair wider than the collider, so rounding never lets it miss a
  // border hit; the grid places the collider by its own box, and queries reach past their line
  // by more than that hair.
  e.box = exact;
  e.box.extents +=
      Vector3::One() * (1e-4f + 1e-6f * (MaxAbs(exact.center) + MaxAbs(exact.extents)));
  const Vector3 lo = exact.min(), hi = exact.max();
  e.x0 = FirstCell(static_cast<double>(lo.x));
  e.x1 = std::max(e.x0, LastCell(static_cast<double>(hi.x)));
  e.z0 = FirstCell(static_cast<double>(lo.z));
  e.z1 = std::max(e.z0, LastCell(static_cast<double>(hi.z)));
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
void Physics::ForEachCandidate(Vector3 origin, Vector3 dir, float maxDistance,
                               Visit&& visit) const {
  float reach = std::isfinite(maxDistance) ? maxDistance : 1e9f;
  Vector3 end = origin + dir * reach;
  const auto wide = [](float v) { return static_cast<double>(v); };
  const double minX = wide(std::min(origin.x, end.x)), maxX = wide(std::max(origin.x, end.x));
  const double minZ = wide(std::min(origin.z, end.z)), maxZ = wide(std::max(origin.z, end.z));
  const int x0 = FirstCell(minX - Slack(minX)), x1 = FirstCell(maxX + Slack(maxX));
  const int z0 = FirstCell(minZ - Slack(minZ)), z1 = FirstCell(maxZ + Slack(maxZ));
  if (static_cast<double>(x1 - x0 + 1) * static_cast<double>(z1 - z0 + 1) > kMaxQueryCells) {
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
  for (int x = x0; x <= x1; ++x)
    for (int z = z0; z <= z1; ++z)
      for (std::uint32_t n = grid_.Get(CellTable::Key(x, z)); n != CellTable::kNone;
           n = nodes_[n].next)
        once(nodes_[n].collider);
}

std::optional<float> Physics::Reach(const Entry& e, const Ray& ray, float maxDistance,
                                    LayerMask mask, bool hitTriggers) const {
  const BoxCollider* c = e.collider;
  if (c->isTrigger && !hitTriggers) return std::nullopt;
  if (!Layers::InMask(c->gameObject().layer, mask)) return std::nullopt;
  auto near = e.box.IntersectRay(ray.origin, ray.direction);
  if (!near || *near > maxDistance) return std::nullopt;
  return near;
}

bool Physics::Test(const Entry& e, const Ray& ray, float maxDistance, RaycastHit& hit) const {
  auto d = e.collider->IntersectRay(ray, maxDistance, &hit.point, &hit.normal);
  if (!d) return false;
  hit.collider = e.collider;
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
    if (Reach(e, ray, maxDistance, mask, hitTriggers) && Test(e, ray, maxDistance, hit))
      hits.push_back(hit);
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
  reached_.clear();
  ForEachCandidate(origin, dir, maxDistance, [&](const Entry& e) {
    if (auto near = Reach(e, ray, maxDistance, mask, hitTriggers)) reached_.push_back({&e, *near});
  });
  // Exact tests nearest box first: a box entered well beyond the nearest hit so far cannot hold
  // a nearer one (its exact hit lies inside it), nor can any box after it.
  for (size_t i = 1; i < reached_.size(); ++i)  // a handful at most: insertion sort
    for (size_t j = i; j > 0 && reached_[j].near < reached_[j - 1].near; --j)
      std::swap(reached_[j], reached_[j - 1]);
  std::optional<RaycastHit> best;
  std::uint64_t bestOrder = 0;
  for (const Reached& r : reached_) {
    if (best && r.near > best->distance * 1.01f + 0.05f) break;
    RaycastHit hit;
    if (!Test(*r.entry, ray, maxDistance, hit)) continue;
    if (accept && !accept(*r.entry->collider)) continue;
    if (best && !Nearer(hit.distance, r.entry->order, best->distance, bestOrder)) continue;
    best = hit;
    bestOrder = r.entry->order;
  }
  return best;
}

}  // namespace brevant
