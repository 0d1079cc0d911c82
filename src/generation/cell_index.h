// Lists of points, tiles or markers looked up by the whole-number cell (x, z) they stand on, for
// the generator's many "what is at this cell" questions: a question costs the few items of
// nearby cells instead of a walk of the whole list, with the same answer.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/math/mathf.h"
#include "platform/math/vector.h"
#include "platform/physics/cell_table.h"

namespace brevant {

class Hole;

template <class Item>
class CellIndex {
 public:
  // Brings the index up to date with `items`, each standing at `position(item)`. Items appended
  // since the last sync are added; any other change, or any object freed in the meantime
  // (`epoch`, so a reused address is never mistaken for the item indexed there), re-indexes
  // all. An indexed item is taken to keep its cell: land only sinks or rises, and paths and
  // markers never move.
  template <class Position>
  void Sync(std::span<const Item> items, std::uint64_t epoch, Position&& position) {
    const bool extends = epoch == epoch_ && items.size() >= items_.size() &&
                         (items_.empty() || std::memcmp(items.data(), items_.data(),
                                                        items_.size() * sizeof(Item)) == 0);
    if (!extends) Clear();
    epoch_ = epoch;
    for (size_t i = items_.size(); i < items.size(); ++i) {
      items_.push_back(items[i]);
      Vector3 p = position(items[i]);
      std::uint32_t& head =
          cells_.At(CellTable::Key(Cell(static_cast<double>(p.x)), Cell(static_cast<double>(p.z))));
      next_.push_back(head);
      head = static_cast<std::uint32_t>(i);
    }
  }

  // The list position of the first item that `match` accepts among those offered: every item
  // whose x and z when indexed, or their roundings, lie within `reach` (under half a cell) of
  // v's. So any test that implies such nearness gets the answer a walk of the list would give.
  template <class Match>
  std::optional<size_t> First(Vector3 v, float reach, Match&& match) const {
    // In double, so the reach is never lost to the rounding of large coordinates.
    const double r = reach, x = v.x, z = v.z;
    std::optional<size_t> first;
    for (std::int64_t cx = Cell(x - r); cx <= Cell(x + r); ++cx)
      for (std::int64_t cz = Cell(z - r); cz <= Cell(z + r); ++cz)
        for (std::uint32_t i = cells_.Get(CellTable::Key(cx, cz)); i != CellTable::kNone;
             i = next_[i])
          if ((!first || i < *first) && match(items_[i])) first = i;
    return first;
  }

 private:
  static std::int64_t Cell(double v) { return static_cast<std::int64_t>(RoundHalfEven(v)); }
  void Clear() {
    items_.clear();
    next_.clear();
    cells_.Clear();
  }

  std::vector<Item> items_;          // the list as indexed
  std::vector<std::uint32_t> next_;  // per item: the next (older) item of its cell
  CellTable cells_;                  // cell → its newest item
  std::uint64_t epoch_ = 0;
};

// The path index of each hole the generator asks about, kept up to date with the hole's path.
class PathCells {
 public:
  // The index stays where it is until the next Trim.
  const CellIndex<Vector3>& Of(const Hole& hole);
  // Forgets every index once there are more than a window of holes' worth.
  void Trim();

 private:
  // Keyed by address, but compared by value: a freed hole's entry is re-indexed by whichever
  // hole reuses the address.
  std::unordered_map<const Hole*, CellIndex<Vector3>> byHole_;
};

}  // namespace brevant
