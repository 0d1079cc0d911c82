// The land index: cells chain their land through a shared pool of entries.
#include "generation/land_cells.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "puzzle/vocabulary.h"

namespace brevant {
namespace {
// Land and probes stand on whole numbers up to the roundings of the rolls that laid the outline
// (about 1e-6); anything further off is not where a cell's land or probe would be.
constexpr double kOnCell = 1e-3;
// Land at ground level stands at y = 0, sunken land one unit lower.
bool AtGroundLevel(float y) { return std::fabs(y) < 0.1f; }
bool Sunken(float y) { return std::fabs(y + 1) < 0.1f; }
}  // namespace

bool LandCells::CellOf(Vector3 p, std::uint64_t& key) {
  const double x = p.x, z = p.z;
  const double cx = std::nearbyint(x), cz = std::nearbyint(z);
  if (std::fabs(x - cx) > kOnCell || std::fabs(z - cz) > kOnCell) return false;
  key = CellTable::Key(static_cast<std::int64_t>(cx), static_cast<std::int64_t>(cz));
  return true;
}

void LandCells::Add(GameObject& land) {
  layers_ |= Layers::Bit(land.layer);
  std::uint64_t key = 0;
  if (!CellOf(land.transform().position(), key)) {
    offCell_.push_back(&land);
    return;
  }
  std::uint32_t i = free_;
  if (i != CellTable::kNone) {
    free_ = entries_[i].next;
  } else {
    i = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  std::uint32_t& head = cells_.At(key);
  entries_[i] = {&land, land.GetComponent<BoxCollider>(), key, head};
  head = i;
}

bool LandCells::Unlink(std::uint64_t key, const GameObject& land) {
  std::uint32_t head = cells_.Get(key);
  for (std::uint32_t prev = CellTable::kNone, i = head; i != CellTable::kNone;
       prev = i, i = entries_[i].next) {
    if (entries_[i].land != &land) continue;
    const std::uint32_t next = entries_[i].next;
    if (prev == CellTable::kNone) {
      if (next == CellTable::kNone) cells_.Erase(key);
      else cells_.At(key) = next;
    } else {
      entries_[prev].next = next;
    }
    entries_[i] = {nullptr, nullptr, 0, free_};
    free_ = i;
    return true;
  }
  return false;
}

void LandCells::Forget(const GameObject& land) {
  if (!Layers::InMask(land.layer, layers_)) return;
  if (std::erase(offCell_, &land) > 0) return;
  // Indexed where it stands, unless something else moved it since.
  std::uint64_t key = 0;
  if (CellOf(land.transform().position(), key) && Unlink(key, land)) return;
  for (const Entry& e : entries_)
    if (e.land == &land) {
      Unlink(e.key, land);
      return;
    }
}

void LandCells::Clear() {
  cells_.Clear();
  entries_.clear();
  free_ = CellTable::kNone;
  offCell_.clear();
}

LandCells::Answer LandCells::At(Vector3 point, LayerMask mask, bool standingOnly) const {
  std::uint64_t key = 0;
  if (!offCell_.empty() || !CellOf(point, key)) return {};
  Answer a{Found::Nothing, nullptr};
  for (std::uint32_t i = cells_.Get(key); i != CellTable::kNone; i = entries_[i].next) {
    const Entry& e = entries_[i];
    if (e.land->destroyed() || !e.collider || !e.collider->registered()) continue;
    if (!Layers::InMask(e.land->layer, mask)) continue;
    // Its own cell is the only one a probe through a centre meets it in, at either height.
    const Vector3 p = e.land->transform().position();
    std::uint64_t now = 0;
    if (!CellOf(p, now) || now != key || e.collider->isTrigger || e.land->CompareTag(kGridTag) ||
        !(AtGroundLevel(p.y) || Sunken(p.y)))
      return {};
    if (standingOnly && !AtGroundLevel(p.y)) continue;
    if (a.found == Found::One) return {};
    a = {Found::One, e.land};
  }
  return a;
}

}  // namespace brevant
