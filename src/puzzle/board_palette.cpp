// The live palette of the hole being played: clearing it with everything it laid, and sliding it
// in and out of view.
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"

namespace brevant {

void Board::ClearPallette() {
  CleanupActiveShapes();
  placedItemsPos.clear();
  placedItemsRenderers.clear();
  placedItemsAllRenderers.clear();
  currentShape = nullptr;
  // A drag in progress held one of the shapes just destroyed: the gesture ends with them.
  draggingShape = nullptr;
  draggingShapeHolder = nullptr;
  hasDropSpot = false;
  isDragging = false;
  dragLocked = false;
  levelShapesInPlay.clear();
  levelShapesOnBoard.clear();
  Raise(events.slotHint, -1, -1);
}

void Board::CleanupActiveShapes() {
  for (Shape* s : levelShapesInPlay) {
    if (!s) continue;
    // A slot must not keep offering a shape that is gone.
    for (Slot* slot : uiSlots)
      if (slot && slot->_shape == s) slot->_shape = nullptr;
    s->CleanupShape();
    // Out of the board at once, so a palette built in the same frame does not meet it.
    s->gameObject().SetActive(false);
    scene().Destroy(&s->gameObject());
  }
}

void Board::ShowPalette(bool show) {
  if (paletteIntroFlasher)
    paletteIntroFlasher->SetActive(show && currentHole &&
                                   currentHole->holeType == GameType::Campaign &&
                                   currentHole->hole == 1);
  showingPieces = show;
  if (!paletteRoot) {
    // Nothing to slide: the slide is over at once.
    if (paletteCamera) paletteCamera->SetEnabled(show);
    undoing = false;
    return;
  }
  GameObject& root = paletteRoot->gameObject();
  Tween::Cancel(root);
  if (show) {
    if (paletteCamera) paletteCamera->SetEnabled(true);
    Tween::MoveLocal(root, {0, kPaletteShownY, 0}, 1.0f).SetEase(Ease::OutQuad).OnComplete([this] {
      undoing = false;
    });
    return;
  }
  Tween::MoveLocal(root, {0, kPaletteHiddenY, 0}, 0.3f).SetEase(Ease::InQuad).OnComplete([this] {
    if (paletteCamera) paletteCamera->SetEnabled(false);
    undoing = false;
  });
}

void Board::ClosePaletteQuickly() {
  showingPieces = false;
  if (!paletteRoot) return;
  GameObject& root = paletteRoot->gameObject();
  Tween::Cancel(root);
  Tween::MoveLocal(root, {0, kPaletteHiddenY, 0}, 0.2f).SetEase(Ease::InQuad);
}

}  // namespace brevant
