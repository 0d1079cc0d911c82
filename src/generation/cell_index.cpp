// The path indexes of holes.
#include "generation/cell_index.h"

#include "puzzle/hole.h"

namespace brevant {
namespace {
constexpr size_t kMaxIndexedHoles = 16;
}  // namespace

void PathCells::Trim() {
  if (byHole_.size() > kMaxIndexedHoles) byHole_.clear();
}

const CellIndex<Vector3>& PathCells::Of(const Hole& hole) {
  CellIndex<Vector3>& index = byHole_[&hole];
  // Points are values: their bytes say all, so no epoch is needed.
  index.Sync(hole.parPath, 0, [](Vector3 p) { return p; });
  return index;
}

}  // namespace brevant
