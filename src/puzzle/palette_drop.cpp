// Dropping a palette shape on an offered spot, as a released drag does.
#include "puzzle/palette_drop.h"

#include "flow/lm.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/transform.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

std::vector<Vector3> OfferedDropSpots(const LM& lm) {
  std::vector<Vector3> spots;
  if (lm.moveCount == 0 && lm.currentHole && lm.currentHole->startPosition)
    spots.push_back(lm.currentHole->startPosition->position());
  if (lm.currentShape)
    for (const Transform* t : lm.currentShape->lastDetatched) spots.push_back(t->position());
  return spots;
}

bool DropOnSpot(LM& lm, Shape& s, Vector3 spot) {
  Transform& t = s.transform();
  Transform* parent = t.parent();
  Vector3 keepLocalPosition = t.localPosition();
  Vector3 keepLocalScale = t.localScale();
  Quaternion keepLocalRotation = t.localRotation();
  // Judged at full size and upright, as the dragged shape is.
  t.SetParent(nullptr, true);
  t.SetLocalScale(Vector3::One());
  t.SetRotation(Quaternion::Identity());
  Vector3 finger = spot + s.GetPlacementOffset(0);
  Vector3 offset{0, 0, 0};
  if (!s.CheckPlacement(spot, {finger.x, 0, finger.z}, offset)) {
    t.SetParent(parent, false);
    t.SetLocalPosition(keepLocalPosition);
    t.SetLocalScale(keepLocalScale);
    t.SetLocalRotation(keepLocalRotation);
    return false;
  }
  float half = s._collider ? s._collider->bounds().extents.y : 0.5f;
  t.SetPosition(spot + offset + Vector3{0, half, 0});
  lm.SetCurrentShape(&s);
  return true;
}

}  // namespace brevant
