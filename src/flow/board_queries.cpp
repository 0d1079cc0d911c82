// The level flow's board questions.
#include "flow/board_queries.h"

#include "flow/lm.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"

namespace brevant {

// Two helpers without state: one averages the marker positions and sets the height to 0, the other
// goes through a ray's hits and stops at the first with the ground tag.
Vector3 GroundMidpoint(const Hole& h) {
  Vector3 m = (h.startPosition->position() + h.endPosition->position()) * 0.5f;
  return {m.x, 0, m.z};
}

GameObject* GroundTileUnder(const LM& lm, Vector3 point) {
  const Vector3 from{point.x, point.y + 2, point.z};
  for (const RaycastHit& hit :
       lm.scene().physics().RaycastAll(from, Vector3::Down(), 3, lm.placementMask))
    if (hit.gameObject().tag == kGroundTag) return &hit.gameObject();
  return nullptr;
}

}  // namespace brevant
