// Dropping a palette shape on an offered spot, as a released drag does.
#include "puzzle/palette_drop.h"

#include <algorithm>
#include <optional>

#include "platform/physics/box_collider.h"
#include "platform/scene/transform.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// Holds a shape at full size, upright and without a parent, as a dragged shape is, and puts it
// back as it was unless the placement is kept.
class UprightForDrop {
 public:
  explicit UprightForDrop(Shape& s)
      : t_(s.transform()),
        parent_(t_.parent()),
        position_(t_.localPosition()),
        scale_(t_.localScale()),
        rotation_(t_.localRotation()) {
    t_.SetParent(nullptr, true);
    t_.SetLocalScale(Vector3::One());
    t_.SetRotation(Quaternion::Identity());
  }
  ~UprightForDrop() {
    if (kept_) return;
    t_.SetParent(parent_, false);
    t_.SetLocalPosition(position_);
    t_.SetLocalScale(scale_);
    t_.SetLocalRotation(rotation_);
  }
  UprightForDrop(const UprightForDrop&) = delete;
  UprightForDrop& operator=(const UprightForDrop&) = delete;
  void Keep() { kept_ = true; }

 private:
  Transform& t_;
  Transform* parent_;
  Vector3 position_, scale_;
  Quaternion rotation_;
  bool kept_ = false;
};

size_t ContactCount(Shape& s) {
  const Side* down = s.GetSideFromFace(GetOpposite(s.RecalculateUp()));
  return down ? down->placement.size() : 0;
}

// The drag's test with the finger over contact point `contact` standing on `spot`: where the
// shape's origin goes, or nothing when it does not fit. The shape must be upright.
std::optional<Vector3> PlaceWithContact(Shape& s, Vector3 spot, int contact) {
  const size_t contacts = ContactCount(s);
  if (contact < 0 || (contacts > 0 && static_cast<size_t>(contact) >= contacts))
    return std::nullopt;
  Vector3 finger = spot + s.GetPlacementOffset(contact);
  Vector3 offset{0, 0, 0};
  if (!s.CheckPlacement(spot, {finger.x, 0, finger.z}, offset)) return std::nullopt;
  float half = s._collider ? s._collider->bounds().extents.y : 0.5f;
  return spot + offset + Vector3{0, half, 0};
}

}  // namespace

std::vector<Vector3> OfferedDropSpots(const Hole& hole, const Shape* current) {
  std::vector<Vector3> spots;
  if (!current) {
    if (hole.startPosition) spots.push_back(hole.startPosition->position());
    return spots;
  }
  for (const Transform* t : current->lastDetatched) spots.push_back(t->position());
  return spots;
}

std::vector<Vector3> OfferedDropSpots(const Board& board) {
  std::vector<Vector3> spots;
  if (board.moveCount == 0 && board.currentHole && board.currentHole->startPosition)
    spots.push_back(board.currentHole->startPosition->position());
  if (board.currentShape)
    for (const Transform* t : board.currentShape->lastDetatched) spots.push_back(t->position());
  return spots;
}

std::vector<DropPlacement> DropPlacements(Shape& s, Vector3 spot) {
  UprightForDrop upright(s);
  std::vector<DropPlacement> out;
  // A shape whose bottom has no contact point stands on the spot itself.
  const size_t contacts = std::max<size_t>(ContactCount(s), 1);
  for (size_t c = 0; c < contacts; ++c)
    if (auto at = PlaceWithContact(s, spot, static_cast<int>(c)))
      out.push_back({static_cast<int>(c), *at});
  return out;
}

std::vector<Vector3> FootprintCells(Shape& s, Vector3 origin) {
  const Side* down = s.GetSideFromFace(GetOpposite(s.currentUp));
  if (!down || down->placement.empty()) return {Flatten(origin)};
  const Vector3 at = s.transform().position(), scale = s.transform().localScale();
  std::vector<Vector3> cells;
  for (const Transform* c : down->placement) {
    if (!c) continue;
    const Vector3 d = c->position() - at;
    // Back to full size: a shape still growing from its palette size has its contacts closer.
    cells.push_back(Flatten(
        origin + Vector3{scale.x > 0 ? d.x / scale.x : d.x, 0, scale.z > 0 ? d.z / scale.z : d.z}));
  }
  return cells;
}

bool DropOnSpot(Board& board, Shape& s, Vector3 spot, int contact) {
  UprightForDrop upright(s);
  std::optional<Vector3> at = PlaceWithContact(s, spot, contact);
  if (!at) return false;
  upright.Keep();
  s.transform().SetPosition(*at);
  board.SetCurrentShape(&s);
  return true;
}

}  // namespace brevant
