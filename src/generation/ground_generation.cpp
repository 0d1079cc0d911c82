// The land of a hole: row sweeps left and right of the outline, the outline's own tiles, bridges
// over rows the outline skips and under each shape's start footprint.
#include <algorithm>
#include <string>

#include "generation/lm_generation.h"
#include "generation/scene_probes.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
#include "puzzle/obstacle.h"

namespace brevant {
namespace {

Vector3 FlatCell(Vector3 p) { return {RoundHalfEven(p.x), 0, RoundHalfEven(p.z)}; }

// Equal points lie within 1e-5 of each other on each axis.
bool Contains(const CellIndex<Vector3>& cells, Vector3 p) {
  return cells.First(p, 1e-3f, [p](Vector3 c) { return c == p; }).has_value();
}

}  // namespace

Obstacle* LMGeneration::MarkerAt(Vector3 point) const {
  cells_.markers.Sync(Obstacle::obstacles, Scene::FreeEpoch(),
                      [](const Obstacle* o) { return o->transform().position(); });
  // The same position lies within 0.004 on each axis.
  auto at = cells_.markers.First(point, 1e-2f, [point](const Obstacle* o) {
    return !o->destroyed() && !o->gameObject().destroyed() &&
           SamePosition(o->transform().position(), point);
  });
  return at ? Obstacle::obstacles[*at] : nullptr;
}

GroundPiece* LMGeneration::LandAt(Vector3 point, const Hole& parent) const {
  if (cells_.landOf != &parent) cells_.land = {};
  cells_.landOf = &parent;
  cells_.land.Sync(parent.groundPieces, Scene::FreeEpoch(),
                   [](const GroundPiece* g) { return g->transform().position(); });
  auto at = cells_.land.First(point, 1e-2f, [point](const GroundPiece* g) {
    return SamePosition(g->transform().position(), point);
  });
  return at ? parent.groundPieces[*at] : nullptr;
}

GroundPiece* LMGeneration::InstantiateGroundPiece(Vector3 pos, Quaternion rot, Hole* salvageFrom) {
  if (salvageFrom && !salvageFrom->groundPieces.empty()) {
    GroundPiece* tile = salvageFrom->groundPieces.front();
    salvageFrom->groundPieces.erase(salvageFrom->groundPieces.begin());
    tile->ResetToDefault();
    // A reused tile's edge is worked out again where it now lies.
    tile->setShadow = false;
    landCells_.Forget(tile->gameObject());
    tile->transform().SetPositionAndRotation(pos, rot);
    IndexLand(tile->gameObject());
    return tile;
  }
  GameObject* o = board().scene().Instantiate(*groundPiece, pos, rot);
  IndexLand(*o);
  return o->GetComponent<GroundPiece>();
}

bool LMGeneration::CheckPointForGround(Vector3 point, const Hole& parent) const {
  GroundPiece* ignored = nullptr;
  return CheckPointForGround(point, parent, ignored);
}

bool LMGeneration::CheckPointForGround(Vector3 point, const Hole& parent,
                                       GroundPiece*& hitPiece) const {
  hitPiece = nullptr;
  if (GameObject* land = GroundUnder(point)) {
    hitPiece = land->GetComponent<GroundPiece>();
    return false;
  }
  if (GroundPiece* tile = LandAt(point, parent)) {
    hitPiece = tile;
    return false;
  }
  return MarkerAt(point) == nullptr;
}

bool LMGeneration::CheckPointForGroundClearObstacles(Vector3 point, Hole& parent) {
  if (GroundUnder(point) || LandAt(point, parent)) return false;
  if (Obstacle* marker = MarkerAt(point)) {
    // The marker may belong to another build than this one: it leaves its own hole's list.
    Hole* owner = OwningHole(marker->gameObject());
    if (owner) std::erase(owner->obstacles, marker);
    Destroy(&marker->gameObject());
  }
  return true;
}

Routine LMGeneration::GenerateGround(Hole& parent, std::vector<Vector3> bonusBridgePoints,
                                     SeedRandom& seed, Hole* salvageFrom) {
  Transform& holeTransform = parent.transform();
  const Vector3 startMarker = parent.startPosition->position();
  const Vector3 endMarker = parent.endPosition->position();
  const bool daily = parent.holeType == GameType::Daily;
  auto yieldOutsideBoot = [this] { return ShouldYield() && board().state != GameState::Logo; };

  std::vector<Vector3> sources = parent.parPath;
  sources.insert(sources.begin(), FlatCell(startMarker));
  sources.push_back(FlatCell(endMarker));
  std::vector<int> processedRows;

  const int startRow = RoundToInt(startMarker.z);
  std::vector<int> zReqs;
  for (int z = startRow; z < RoundToInt(endMarker.z); ++z) zReqs.push_back(z);
  int zStop = RoundToInt(endMarker.z);
  if (daily) {
    sources.push_back(endMarker + Vector3{0, 0, 1});
    zStop += 2;
  }

  auto place = [&](Vector3 cell) {
    GroundPiece* tile = InstantiateGroundPiece(cell, Quaternion::Identity(), salvageFrom);
    parent.groundPieces.push_back(tile);
    tile->transform().SetParent(&holeTransform, true);
    return tile;
  };

  // Row sweeps; the sources gain no points until the bridges below.
  const size_t sweepSources = sources.size();
  for (size_t k = 0; k < sweepSources; ++k) {
    const Vector3 s = sources[k];
    const int z = RoundToInt(s.z);
    if (std::find(processedRows.begin(), processedRows.end(), z) != processedRows.end()) continue;
    std::erase(zReqs, z);
    // The start row already belongs to the previous hole's land.
    if (z > zStop || (parent.hole >= 2 && z == startRow)) continue;
    processedRows.push_back(z);

    int steps = seed.GetRandom(3, 6, RandomReason::GroundPlacement);
    bool drop = false;
    int rand = seed.GetRandom(0, 10, RandomReason::LandSides);
    if ((parent.distance > 18 && rand > 5) || rand > 7) {
      ++steps;
      drop = rand > 8;
    }
    int counted = 0;
    for (Vector3 cell = s; counted < steps; cell.x -= 1) {
      if (!CheckPointForGround(cell, parent)) continue;
      GroundPiece* tile = place(cell);
      if (!Contains(cells_.paths.Of(parent), cell)) {
        ++counted;
        if (counted == steps && drop) {
          Vector3 lp = tile->transform().localPosition();
          tile->transform().SetLocalPosition({lp.x, lp.y - 1, lp.z});
        }
      }
      if (ShouldYield()) co_await NextFrame();
    }

    steps = seed.GetRandom(3, 6, RandomReason::GroundPlacement) + (parent.distance > 18 ? 1 : 0);
    counted = 0;
    for (Vector3 cell = s + Vector3{1, 0, 0}; counted < steps; cell.x += 1) {
      if (!CheckPointForGround(cell, parent)) continue;
      place(cell);
      if (!Contains(cells_.paths.Of(parent), cell)) ++counted;
      if (yieldOutsideBoot()) co_await NextFrame();
    }
  }

  // The outline's own tiles; a sunken or earlier tile on it is raised back to ground level.
  for (Vector3 p : parent.parPath) {
    GroundPiece* hit = nullptr;
    if (CheckPointForGround(p, parent, hit)) {
      place(p);
      if (ShouldYield()) co_await NextFrame();
    } else if (hit) {
      Vector3 lp = hit->transform().localPosition();
      hit->transform().SetLocalPosition({lp.x, 0, lp.z});
    }
  }

  auto bridge = [&](Vector3 c) {
    GameObject* b =
        board().scene().Instantiate(*bridgePiece, c, bridgePiece->transform().rotation());
    parent.bridgePieces.push_back(&b->transform());
    b->transform().SetParent(&holeTransform, true);
    IndexLand(*b);
  };

  // Rows the outline skips are closed with a run of bridges from the row below. A run ends at
  // land that is already there (often the previous hole's, beyond its end marker); that land
  // lies below the next row as much as a bridge would, so the next row's run may start from it.
  const std::vector<int> missing = zReqs;
  for (int zr : missing) {
    auto s = std::find_if(sources.begin(), sources.end(),
                          [zr](Vector3 p) { return RoundToInt(p.z) + 1 == zr; });
    if (s == sources.end()) {
      Log::Error(
          "LM::GenerateGround - generation error: no outline tile, bridge or land met by a bridge "
          "run lies in "
          "the row below missing row " +
          std::to_string(zr) + " of hole " + std::to_string(parent.hole) + "; the row is skipped");
      continue;
    }
    Vector3 c = *s + Vector3{0, 0, 1};
    int placed = 0;
    for (; placed < 5 && CheckPointForGroundClearObstacles(c, parent); ++placed) {
      bridge(c);
      sources.push_back(c);
      c.z += 1;
      if (yieldOutsideBoot()) co_await NextFrame();
    }
    if (placed < 5) sources.push_back(c);
  }

  // Each shape's start footprint gets a bridge where it has no land.
  for (Vector3 p : bonusBridgePoints) {
    if (!CheckPointForGroundClearObstacles(p, parent)) continue;
    bridge(p);
    if (yieldOutsideBoot()) co_await NextFrame();
  }

  if (MayYield()) co_await NextFrame();
}

}  // namespace brevant
