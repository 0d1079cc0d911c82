// The geometry of one roll: side lookup, pivot, snapping, which side faces up, the instant roll.
#include <algorithm>
#include <cmath>

#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "puzzle/shape.h"

namespace brevant {

// Supplies the geometry that rolls rest on and ties a shape to LM and the colour palette. An
// instant roll turns the shape 90 degrees about its ground edge, snaps it if asked, works out
// which face is up, lays the opposite side and refreshes the verdicts; each step reads what the
// one before left. Sides are found either by world direction, whose answer changes as the shape
// turns, or by face, whose answer does not.
void Shape::OnEnable() {
  ColorPalette::onChangedPallete.Add(this, [this] { SetColours(); });
  // The palette callback is removed while the shape is disabled, so a change made in that time is
  // picked up here.
  SetColours();
  for (Side& s : sides) s.LoadRenderers();
}

void Shape::OnDisable() { ColorPalette::onChangedPallete.Remove(this); }

void Shape::OnDestroy() {
  Board* board = Board::inst;
  if (!board) return;
  if (board->currentShape == this) board->currentShape = nullptr;
  if (board->draggingShape == this) {
    board->draggingShape = nullptr;
    board->hasDropSpot = false;
  }
  std::erase(board->levelShapesOnBoard, this);
}

void Shape::RemapReferences(const CloneMap& map) {
  for (Side& s : sides) s.RemapReferences(map);
  map.Remap(_collider);
  map.Remap(internalFacesRoot);
  map.Remap(paletteCollider);
  map.RemapAll(lastDetatched);
  map.RemapAll(lastRenderers);
  map.RemapAll(cachedLastMoveRemoved);
  map.RemapAll(checks);
  map.Remap(focus);
  rollModel_.reset();
}

// Reverse faces look inward, so the side facing world +x is the one whose reverse face points
// along (-1, 0, 0). A side without reverse faces is never found.
Side* Shape::GetSide(Vector3 direction) {
  for (Side& s : sides)
    if (!s.reverseFaces.empty() && VectorsEqual(s.reverseFaces.front()->forward(), -direction))
      return &s;
  return nullptr;
}

Side* Shape::GetSideFromFace(FaceType f) {
  for (Side& s : sides)
    if (s.face == f) return &s;
  return nullptr;
}

FaceType Shape::DetachFace(FaceType f, bool simulate) {
  Side* s = GetSideFromFace(f);
  // When the side is missing, lastDetatched keeps the faces of the roll before.
  if (!s) return FaceType::None;
  lastDetatched = s->Detach(simulate);
  return f;
}

// The match is tight, about 0.00001 in length, so a shape tilted by even one degree, as in the
// middle of a roll, gives None.
FaceType Shape::RecalculateUp() const {
  const Transform& t = transform();
  const Vector3 up = Vector3::Up();
  if (VectorsEqual(t.up(), up)) return FaceType::Top;
  if (VectorsEqual(-t.up(), up)) return FaceType::Bottom;
  if (VectorsEqual(t.forward(), up)) return FaceType::Forward;
  if (VectorsEqual(-t.forward(), up)) return FaceType::Back;
  if (VectorsEqual(t.right(), up)) return FaceType::Right;
  if (VectorsEqual(-t.right(), up)) return FaceType::Left;
  return FaceType::None;
}

float Shape::GetMaxBoundsExtents() const {
  if (!_collider) return 0;
  Vector3 e = _collider->bounds().extents;
  return std::max(e.x, e.z);
}

// The ground point below the edge the shape tips over. A unit cube at (2, 0.5, 3) rolled Right
// turns about (2.5, 0, 3) and ends at (3, 0.5, 3). The bounds are read anew for each roll because
// a long shape's reach changes as it turns; without a collider the shape counts as a unit cube.
Vector3 Shape::RollPivot(ShapeMoveDirection d) const {
  Vector3 e = _collider ? _collider->bounds().extents : Vector3{0.5f, 0.5f, 0.5f};
  bool sideways = d == ShapeMoveDirection::Left || d == ShapeMoveDirection::Right;
  Vector3 p = transform().position();
  return Vector3{p.x, 0, p.z} + GetDirection(d) * (sideways ? e.x : e.z);
}

void Shape::CleanTransform() {
  Transform& t = transform();
  t.SetLocalScale(Vector3::One());
  Vector3 p = t.position();
  auto tenth = [](float c) { return RoundHalfEven(c * 10.0f) / 10.0f; };
  t.SetPosition({tenth(p.x), tenth(p.y), tenth(p.z)});
  Vector3 e = t.localEulerAngles();
  t.SetLocalEulerAngles({RoundHalfEven(e.x), RoundHalfEven(e.y), RoundHalfEven(e.z)});
}

void Shape::SimulateUnfold(ShapeMoveDirection f, bool snapAsCommitted) {
  Vector3 p = RollPivot(f);
  // Dividing by 90 leaves a unit axis, such as (0, 0, -1) for Right; the angle is passed
  // separately.
  transform().RotateAround(p, GetRotateAmount(f) / 90.0f, 90.0f);
  // A shape dropped on a laid face stands that face's height above the ground, and a roll about
  // its ground-level edge turns the height into a sideways shift that snapping takes away.
  if (snapAsCommitted) CleanTransform();
  currentUp = RecalculateUp();
  // The side opposite the upward one is on the ground. After an upright shape rolls Right, its
  // Left face is up and its Right side is laid.
  DetachFace(GetOpposite(currentUp), true);
  CalculateValidMoves_Height(false, false);
}

void Shape::CleanupShape() {
  Board* board = Board::inst;
  for (Side& s : sides) {
    for (size_t i = 0; i < s.detachFaces.size(); ++i) {
      if (board && i < s.detachRenderers.size()) {
        std::erase(board->placedItemsRenderers, s.detachRenderers[i]);
        std::erase(board->placedItemsAllRenderers, s.detachRenderers[i]);
      }
      // Deactivated at once so a destroyed face no longer blocks queries made this frame.
      GameObject& face = s.detachFaces[i]->gameObject();
      face.SetActive(false);
      scene().Destroy(&face);
    }
  }
}

void Shape::SetColours() {
  const Palette& p = ColorPalette::Current();
  const bool atOnce = ColorPalette::ChangesAtOnce();
  for (auto [material, colour] : {std::pair{internalMaterial.get(), p.colPieceInner},
                                  std::pair{externalMaterial.get(), p.colPieceOuter}}) {
    if (!material) continue;
    if (atOnce) material->SetColor("_Color", colour);
    else Tween::MaterialColor(*material, "_Color", colour, 0.5f);
  }
}

}  // namespace brevant
