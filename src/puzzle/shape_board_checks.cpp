// Where a shape may be dropped, and whether its last laid faces reached the end tile.
#include "platform/scene/game_object.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

// The result is the flat vector from a contact point of the side facing down to the shape's
// origin, so adding it to a tile position puts that contact point over the tile. An origin at x 2
// with a contact at x 1.5 gives 0.5. A missing side, an index outside the list or a null entry
// gives zero.
Vector3 Shape::GetPlacementOffset(int index) const {
  const Side* down = nullptr;
  for (const Side& s : sides)
    if (s.face == GetOpposite(currentUp)) down = &s;
  if (!down || index < 0 || static_cast<size_t>(index) >= down->placement.size()) return {};
  const Transform* c = down->placement[static_cast<size_t>(index)];
  if (!c) return {};
  Vector3 o = transform().position() - c->position();
  return {o.x, 0, o.z};
}

bool Shape::CheckPlacement(Vector3 groundPos, Vector3 distancePoint, Vector3& offset) {
  Side* down = GetSideFromFace(GetOpposite(currentUp));
  checks = down ? down->placement : std::vector<Transform*>{};
  if (checks.empty()) return true;
  const Vector3 origin = transform().position();
  focus = nullptr;
  float best = 999;
  for (Transform* c : checks) {
    if (!c) continue;
    Vector3 candidate = groundPos + (origin - c->position());
    float d = Distance({candidate.x, 0, candidate.z}, distancePoint);
    if (d < best) {
      best = d;
      focus = c;
    }
  }
  if (!focus) return true;
  Board* board = Board::inst;
  for (Transform* c : checks) {
    if (!c || c == focus || !board) continue;
    DirectionState reason;
    if (!board->IsLocationClear(groundPos + (c->position() - focus->position()), reason))
      return false;
  }
  Vector3 o = origin - focus->position();
  offset = {o.x, 0, o.z};
  return true;
}

bool Shape::StandsOn(Vector3 cell) const {
  for (const Side& s : sides) {
    if (s.face != GetOpposite(currentUp)) continue;
    for (const Transform* c : s.placement)
      if (c && SameCell(c->position(), cell)) return true;
  }
  return false;
}

bool Shape::CheckWin() const {
  Board* board = Board::inst;
  if (!board || !board->currentHole || !board->currentHole->endPosition) return false;
  Vector3 end = board->currentHole->endPosition->position();
  for (const Transform* f : lastDetatched)
    if (SameCell(f->position(), end)) return true;
  return false;
}

}  // namespace brevant
