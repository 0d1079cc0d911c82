// The board's location queries: free ground under a cell, under a landing side, and the
// obstacles over a cell.
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/obstacle.h"
#include "puzzle/side.h"

namespace brevant {

bool Board::IsLocationClear(Vector3 pos, DirectionState& reason) const {
  if (!reason.blockedBy) reason.blockedBy.emplace();
  // Trigger volumes (a shape's own bounding box) stand on no cell.
  auto hit = scene().physics().Raycast({pos.x, 1, pos.z}, Vector3::Down(), 3, placementMask,
                                       QueryTriggerInteraction::Ignore);
  bool clear = hit && hit->gameObject().CompareTag(kGroundTag);
  reason.currentState = clear ? DirectionStateType::Valid : DirectionStateType::BlockedObstacles;
  return clear;
}

bool Board::IsLocationClear(const Side& s, DirectionState& reason) const {
  if (!reason.blockedBy) reason.blockedBy.emplace();
  bool clear = true;
  for (size_t i = 0; i < s.reverseFaces.size() && i < s.detachFaces.size(); ++i) {
    if (!s.detachFaces[i]->gameObject().activeInHierarchy()) continue;
    // Set-back faces never reach the ground, so nothing under them can refuse the roll.
    if (!s.LandsOnRoll(i)) continue;
    if (!IsLocationClear(s.LandingPoint(i), reason)) clear = false;
  }
  reason.currentState = clear ? DirectionStateType::Valid : DirectionStateType::BlockedObstacles;
  return clear;
}

bool Board::CheckLocationForObstacle(Vector3 pos, DirectionState& reason) const {
  if (!reason.blockedBy) reason.blockedBy.emplace();
  bool found = false;
  for (Obstacle* o : Obstacle::obstacles) {
    if (o->GetBlockingBounds().Contains({pos.x, 0, pos.z})) {
      reason.blockedBy->push_back(o);
      found = true;
    }
  }
  return found;
}

}  // namespace brevant
