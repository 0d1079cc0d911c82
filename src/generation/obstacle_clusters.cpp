// Obstacle clusters: short random walks of markers that become gaps in a hole's land.
#include <cmath>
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

bool InBlockAround(Vector3 v, const Transform* marker) {
  if (!marker) return false;
  Vector3 m = marker->position();
  return std::fabs(v.x - m.x) <= 1.0f && std::fabs(v.z - m.z) <= 1.0f;
}

// A path cell within 1e-4 of v: the rounding of a path point lies within that reach of v.
bool OnPath(Vector3 v, const CellIndex<Vector3>& path) {
  return path
      .First(v, 1e-3f,
             [v](Vector3 p) {
               return std::fabs(v.x - RoundHalfEven(p.x)) < 1e-4f &&
                      std::fabs(v.z - RoundHalfEven(p.z)) < 1e-4f;
             })
      .has_value();
}

// Takes a land tile or bridge off its hole's lists and removes it.
void RemoveLand(GameObject& land) {
  if (Hole* owner = OwningHole(land)) {
    if (GroundPiece* gp = land.GetComponent<GroundPiece>()) std::erase(owner->groundPieces, gp);
    std::erase(owner->bridgePieces, &land.transform());
  }
  Destroy(&land);
}

}  // namespace

bool LMGeneration::CheckObstaclePosition(Vector3 vector, bool daily, const Hole& building) const {
  return ObstacleBlocked(vector, daily, building, PathsInPlay(daily, building));
}

std::vector<const CellIndex<Vector3>*> LMGeneration::PathsInPlay(bool daily,
                                                                 const Hole& building) const {
  cells_.paths.Trim();
  std::vector<const CellIndex<Vector3>*> paths;
  if (daily) {
    paths.push_back(&cells_.paths.Of(building));
  } else {
    for (const Hole* h : board().currentHoles)
      if (h) paths.push_back(&cells_.paths.Of(*h));
  }
  return paths;
}

bool LMGeneration::ObstacleBlocked(Vector3 vector, bool daily, const Hole& building,
                                   const std::vector<const CellIndex<Vector3>*>& paths) const {
  // The cells around the markers of the hole being built stay free, so the build of a hole never
  // depends on which hole the player is on.
  if (!daily && (InBlockAround(vector, building.startPosition) ||
                 InBlockAround(vector, building.endPosition)))
    return true;
  for (const CellIndex<Vector3>* path : paths)
    if (OnPath(vector, *path)) return true;
  if (daily) return false;
  cells_.markers.Sync(Obstacle::obstacles, Scene::FreeEpoch(),
                      [](const Obstacle* o) { return o->transform().position(); });
  return cells_.markers
      .First(vector, 1e-2f,
             [vector](const Obstacle* o) {
               return !o->destroyed() && !o->gameObject().destroyed() &&
                      o->transform().position() == vector;
             })
      .has_value();
}

void LMGeneration::SpawnObstacleCluster(int numberOfObstacles, Vector3 startPosition, int& supply,
                                        Hole& parent, int minZ, int maxZ, SeedRandom& seed) {
  if (numberOfObstacles <= 0) return;
  const bool daily = parent.holeType == GameType::Daily;
  const Board& m = board();
  int placed = 0;
  int attempts = 0;
  Vector3 w = startPosition;
  // The paths stay as they are while the markers go down.
  const std::vector<const CellIndex<Vector3>*> paths = PathsInPlay(daily, parent);
  while (placed < numberOfObstacles && supply > 0) {
    if (++attempts > kMaxObstacleWalkAttempts) {
      Log::Warning("LM::SpawnObstacleCluster - cluster abandoned after " +
                   std::to_string(kMaxObstacleWalkAttempts) + " attempts on hole " +
                   std::to_string(parent.hole) + ", " + std::to_string(placed) + " of " +
                   std::to_string(numberOfObstacles) + " markers placed");
      return;
    }
    int dx = seed.GetRandom(-1, 2, RandomReason::Obstacle);
    int dz = seed.GetRandom(-1, 2, RandomReason::Obstacle);
    w.x = RoundHalfEven(w.x + static_cast<float>(dx));
    w.z = RoundHalfEven(w.z + static_cast<float>(dz));
    Vector3 cell{w.x, 0, w.z};
    if (ObstacleBlocked(cell, daily, parent, paths)) continue;
    if (w.z >= static_cast<float>(maxZ)) {
      w.z -= 2;
      continue;
    }
    if (w.z <= static_cast<float>(minZ)) {
      w.z += 2;
      continue;
    }
    if (GameObject* land = GroundUnder({w.x, 0, w.z})) {
      // Land of other campaign holes is never removed.
      if (!daily && OwningHole(*land) != &parent) continue;
      RemoveLand(*land);
    }
    GameObject* marker =
        m.scene().Instantiate(*obstacleTile, cell, obstacleTile->transform().rotation());
    marker->transform().SetParent(&parent.transform(), true);
    if (Obstacle* o = marker->GetComponent<Obstacle>()) parent.obstacles.push_back(o);
    --supply;
    ++placed;
  }
}

}  // namespace brevant
