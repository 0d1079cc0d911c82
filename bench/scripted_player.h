// A scripted player for benchmarks: while the board is still it drops the next shape, rolls the
// current one, or, once the hole is solved or out of shapes, undoes every move, round and round.
#pragma once

#include "flow/lm.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/palette_drop.h"
#include "puzzle/shape.h"

namespace brevant {

inline bool Idle(LM& lm) {
  return !lm.undoing && !lm.clearingPuzzle && !lm.rebuildingLevel &&
         !(lm.currentShape && (lm.currentShape->isMoving || lm.currentShape->isRolling)) &&
         !Tween::IsTweening(lm.paletteRoot->gameObject());
}

// One player action when the board is still: drop the next shape, roll the current one, or,
// when the hole is solved or out of shapes, undo a move. Returns nothing; the action's cost is
// counted in the frame it happens in.
inline void Act(LM& lm, bool& undoingAll) {
  if (lm.moves.empty()) undoingAll = false;
  if (undoingAll || lm.state == GameState::Over) {
    undoingAll = true;
    lm.Undo(0.25f, false);
    return;
  }
  if (lm.currentShape && lm.currentShape->HasValidMove()) {
    for (ShapeMoveDirection d : kRollDirections)
      if (lm.currentShape->GetDirectionState(d).currentState == DirectionStateType::Valid) {
        lm.currentShape->Unfold(d, 0.2f);
        return;
      }
  }
  for (Shape* s : lm.levelShapesInPlay) {
    if (s->inPlay) continue;
    for (Vector3 spot : OfferedDropSpots(lm))
      if (DropOnSpot(lm, *s, spot)) return;
  }
  undoingAll = true;
}

}  // namespace brevant
