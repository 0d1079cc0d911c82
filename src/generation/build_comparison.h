// What a hole's build left on the ground (land, bridges, gaps), relative to its start marker, so
// that the same hole built at two moments (play-through and reload) can be compared.
#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"

namespace brevant {

class Hole;

struct HoleBuildSnapshot {
  std::vector<Vector3> ground, bridges, gaps;  // sorted offsets from the start marker
};

HoleBuildSnapshot SnapshotHoleBuild(const Hole& h);
// Empty when both hold the same cells; otherwise says what differs.
std::string CompareHoleBuilds(const HoleBuildSnapshot& a, const HoleBuildSnapshot& b);

}  // namespace brevant
