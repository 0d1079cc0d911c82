// The board's lifetime: the scene's board is the one made last, until it goes.
#include "puzzle/board.h"

namespace brevant {

Board* Board::inst = nullptr;

void Board::Awake() { inst = this; }

void Board::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void Board::RemapReferences(const CloneMap& map) {
  map.Remap(currentShape);
  map.RemapAll(levelShapesOnBoard);
  map.RemapAll(levelShapesInPlay);
  map.Remap(worldPivot);
  map.Remap(unusedPiecesParticle);
  map.RemapAll(possibleMoves);
  map.Remap(currentHole);
  map.RemapAll(currentHoles);
  map.Remap(currentDaily);
  map.Remap(worldFinger);
  map.Remap(worldFingerPos);
  map.Remap(draggingShape);
  map.Remap(draggingShapeHolder);
  map.Remap(camera);
  map.Remap(paletteCamera);
  map.RemapAll(uiSlots);
  map.Remap(paletteRoot);
  map.Remap(paletteIntroFlasher);
}

}  // namespace brevant
