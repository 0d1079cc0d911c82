// Undoing a shape's roll: the landed side is given back and the shape rolls backwards over the
// edge it came over, without a commit.
#include <algorithm>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/shape.h"

namespace brevant {

void Shape::ReAttatchSide(FaceType f, bool simulate) {
  Side* s = GetSideFromFace(f);
  if (!s) {
    Log::Error("Shape::ReAttatchSide - " + gameObject().name + " has no side " +
               std::string(ToString(f)));
    return;
  }
  // A side whose faces stand at different depths lays some and loses the others, so any hidden
  // real face (not only the first) means the side must be shown again.
  bool anyHidden =
      std::any_of(s->detachFaces.begin(), s->detachFaces.end(), [](const Transform* face) {
        return !face->gameObject().activeSelf() && !IsPlaceholderName(face->gameObject().name);
      });
  if (anyHidden) s->ShowFaces(true);
  s->Attach(&transform(), simulate);
}

void Shape::UndoRotateTime(float time, ShapeMoveDirection dir, FaceType f) {
  ReAttatchSide(f);
  SetDestinationRenderers(false);
  lastRenderers.clear();
  StartRoutine(UndoInSeconds(GetReverseDirection(dir), time));
}

void Shape::SimulateUndoUnfold(ShapeMoveDirection dir, FaceType f) {
  ReAttatchSide(f, true);
  ShapeMoveDirection back = GetReverseDirection(dir);
  transform().RotateAround(RollPivot(back), GetRotateAmount(back) / 90.0f, 90.0f);
  CleanTransform();
  currentUp = RecalculateUp();
  CalculateValidMoves_Height(false, false);
}

Routine Shape::UndoInSeconds(ShapeMoveDirection f, float time) {
  isMoving = true;
  Board* board = Board::inst;
  if (board) board->SetPossibleMoveState(MoveColorState::FadeDown);
  // The faces that vanished when the shape was finished come back with the roll.
  for (GameObject* o : cachedLastMoveRemoved)
    if (o) o->SetActive(true);
  cachedLastMoveRemoved.clear();
  float m = 0;
  while (m <= 1) {
    RealTimeRotate(f, m, false);
    m += time > 0 ? scene().time().deltaTime / time : 2.0f;
    co_await NextFrame();
  }
  RealTimeRotate(f, 1, false);
  pivotSet = false;
  TakeOffPivot();
  CleanTransform();
  currentUp = RecalculateUp();
  CalculateValidMoves_Height(false, true);
  isMoving = isRolling = false;
  if (Board::inst) Board::inst->undoing = false;
}

}  // namespace brevant
