// Every land tile and bridge the generator has laid, by the whole-number cell it stands on, so
// that the builds' many "is there land under this cell" questions are a look-up instead of a ray
// cast against the colliders.
//
// Land is laid only by the generator, as unit tiles on whole-number cells that only ever sink by
// one unit or rise back, so a downward probe through a cell's centre meets exactly the land of
// that cell. Where a question falls outside that (a point off a cell's centre, land off its cell,
// two pieces of land on one cell) the answer is Unsure and the caller asks the colliders.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "platform/physics/cell_table.h"
#include "platform/physics/layers.h"

namespace brevant {

class BoxCollider;
class GameObject;

class LandCells {
 public:
  enum class Found { Nothing, One, Unsure };
  struct Answer {
    Found found = Found::Unsure;
    GameObject* land = nullptr;  // the one piece of land, when found is One
  };

  // Indexes land at the cell it stands on now; land moved to another cell is forgotten first
  // and added again.
  void Add(GameObject& land);
  // Drops land from the index (it is leaving the scene, or moving); land not indexed is ignored.
  void Forget(const GameObject& land);
  void Clear();

  // What a straight-down probe through `point`, on the layers of `mask`, meets of the indexed
  // land: every piece counts (a probe reaching below sunken land), or only land standing at
  // ground level. Land marked destroyed, or whose collider is out of the physics, is not there.
  Answer At(Vector3 point, LayerMask mask, bool standingOnly) const;

 private:
  struct Entry {
    GameObject* land = nullptr;  // null while unused
    BoxCollider* collider = nullptr;
    std::uint64_t key = 0;  // the cell it was indexed at
    std::uint32_t next = CellTable::kNone;
  };
  // The cell whose centre `p` lies at, within the slack of rounding; false off every centre.
  static bool CellOf(Vector3 p, std::uint64_t& key);
  // Unlinks the entry of `land` from the cell `key`; false when it is not there.
  bool Unlink(std::uint64_t key, const GameObject& land);

  CellTable cells_;  // cell → its newest entry
  std::vector<Entry> entries_;
  std::uint32_t free_ = CellTable::kNone;   // unused entries, chained through `next`
  LayerMask layers_ = 0;                    // the layers of indexed land: a filter for Forget
  std::vector<const GameObject*> offCell_;  // land off a cell centre: every answer is Unsure
};

}  // namespace brevant
