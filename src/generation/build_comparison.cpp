// Snapshots and comparison of hole builds.
#include "generation/build_comparison.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// Reduces a built hole to three sorted lists of whole-number offsets from its start marker, then
// describes how two such lists differ. Taking off the origin lets the same hole match wherever it
// stands, and rounding removes small float noise. SnapshotHoleBuild must sort what it collects,
// because Diff compares the lists in order.
Vector3 Offset(Vector3 p, Vector3 origin) {
  Vector3 d = p - origin;
  return {RoundHalfEven(d.x), RoundHalfEven(d.y), RoundHalfEven(d.z)};
}

void SortCells(std::vector<Vector3>& v) {
  std::sort(v.begin(), v.end(),
            [](Vector3 a, Vector3 b) { return std::tie(a.x, a.z, a.y) < std::tie(b.x, b.z, b.y); });
}

std::string Diff(const char* what, const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
  if (a == b) return "";
  std::vector<Vector3> onlyA, onlyB;
  auto less = [](Vector3 p, Vector3 q) {
    return std::tie(p.x, p.z, p.y) < std::tie(q.x, q.z, q.y);
  };
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA), less);
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB), less);
  return std::string(what) + " " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) +
         " (" + std::to_string(onlyA.size()) + " only in the first, " +
         std::to_string(onlyB.size()) + " only in the second)";
}

}  // namespace

HoleBuildSnapshot SnapshotHoleBuild(const Hole& h) {
  HoleBuildSnapshot s;
  Vector3 origin = h.startPosition->position();
  for (const GroundPiece* g : h.groundPieces)
    s.ground.push_back(Offset(g->transform().position(), origin));
  for (const Transform* b : h.bridgePieces) s.bridges.push_back(Offset(b->position(), origin));
  for (Vector3 g : h.obstacleGaps) s.gaps.push_back(Offset(g, origin));
  SortCells(s.ground);
  SortCells(s.bridges);
  SortCells(s.gaps);
  return s;
}

std::string CompareHoleBuilds(const HoleBuildSnapshot& a, const HoleBuildSnapshot& b) {
  std::string out;
  for (std::string d : {Diff("land", a.ground, b.ground), Diff("bridges", a.bridges, b.bridges),
                        Diff("gaps", a.gaps, b.gaps)})
    if (!d.empty()) out += (out.empty() ? "" : "; ") + d;
  return out;
}

}  // namespace brevant
