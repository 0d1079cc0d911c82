// Putting a shape on the board, its layer, its destination highlight and its colour flashes.
#include "platform/physics/box_collider.h"
#include "platform/physics/layers.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "puzzle/shape.h"

namespace brevant {

void Shape::SetInPlay() {
  transform().SetRotation(Quaternion::Identity());
  inPlay = true;
  SetLayer(Layers::NameToLayer(SHAPES_LAYER), nullptr);
  if (paletteCollider) paletteCollider->SetEnabled(false);
  if (internalFacesRoot) internalFacesRoot->gameObject().SetActive(true);
  // The footprint is laid now rather than at the next frame's start, so a timed roll begun right
  // after the drop (a replay, a skip) already sees this placement's direction states.
  PlaceOnBoard();
  if (!CheckWin()) return;
  PlayWinEffect();
  SetDestinationRenderers(false);
  if (Board* board = Board::inst) {
    board->SetPossibleMoveState(MoveColorState::FadeDown);
    Raise(board->events.holeWon);
  }
}

void Shape::PlaceOnBoard(bool simulate) {
  currentUp = RecalculateUp();
  FaceType down = GetOpposite(currentUp);
  DetachFace(down, simulate);
  if (Board* board = Board::inst; board && !simulate)
    board->AddMove(this, ShapeMoveDirection::None, down, Vector3::Zero(), Vector3::Zero());
  CalculateValidMoves_Height(false, !simulate);
}

void Shape::SetLayer(int newLayer, Transform* t) {
  gameObject().layer = newLayer;
  Transform* from = t ? t : &transform();
  for (Transform* child : from->children()) {
    child->gameObject().layer = newLayer;
    SetLayer(newLayer, child);
  }
}

void Shape::SetDestinationRenderers(bool show) {
  Board* board = Board::inst;
  if (!board) return;
  for (Renderer* r : lastRenderers)
    if (r) r->sharedMaterial = show ? board->possibleDestinationMaterial : board->detachMaterial;
  if (show) board->SetPossibleMoveState(MoveColorState::FadeUp);
}

void Shape::FlashInvalidDirection() { Flash(ColorPalette::Current().colError); }
void Shape::FlashUndoDirection() { Flash(ColorPalette::Current().colUndo); }

void Shape::Flash(Color colour) {
  if (isFlashing) return;
  isFlashing = true;
  if (externalMaterial) {
    Color noted = externalMaterial->color();
    externalMaterial->SetColor("_Color", colour);
    Tween::MaterialColor(*externalMaterial, "_Color", noted, 0.5f);
  }
  if (!internalMaterial) {
    isFlashing = false;
    return;
  }
  Color noted = internalMaterial->color();
  internalMaterial->SetColor("_Color", colour);
  Tween::MaterialColor(*internalMaterial, "_Color", noted, 0.5f);
  // The flag is cleared by a tween owned by this shape, so it stops with the shape; the colour
  // tweens belong to the materials, which other shapes share.
  Tween::Value(gameObject(), 0, 1, 0.5f, [](float) {}).OnComplete([this] { isFlashing = false; });
}

}  // namespace brevant
