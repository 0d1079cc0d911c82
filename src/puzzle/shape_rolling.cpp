// Rolling a shape: under the finger, on release, cancelled, and timed.
#include <cmath>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// The turn of the pivot about y that points its forward axis along d.
float PivotYaw(ShapeMoveDirection d) {
  switch (d) {
    case ShapeMoveDirection::Right:
      return 90;
    case ShapeMoveDirection::Back:
      return 180;
    case ShapeMoveDirection::Left:
      return 270;
    default:
      return 0;
  }
}

void RefuseRoll(Shape& s) {
  s.FlashInvalidDirection();
  PlaySound(SFXType::PIECE_ERROR);
}

}  // namespace

bool Shape::Unfold(ShapeMoveDirection f, float inTime) {
  if (GetDirectionState(f).currentState != DirectionStateType::Valid) {
    RefuseRoll(*this);
    return false;
  }
  StartRoutine(RotateInSeconds(f, inTime));
  return true;
}

bool Shape::RealTimeRotate(ShapeMoveDirection f, float magnitude, bool checkDir) {
  if (checkDir && GetDirectionState(f).currentState != DirectionStateType::Valid) {
    RefuseRoll(*this);
    return false;
  }
  Board* board = Board::inst;
  if (!board || !board->worldPivot) {
    Log::Error("Shape::RealTimeRotate - no level manager pivot to roll on");
    return false;
  }
  cachedF = f;
  rotAmount = GetRotateAmount(f);
  if (!pivotSet) {
    pivotSet = true;
    pivot = RollPivot(f);
    board->worldPivot->SetPosition(pivot);
    board->worldPivot->SetRotation(Quaternion::Euler(0, PivotYaw(f), 0));
    board->SetPossibleMoveState(MoveColorState::FadeDown);
    transform().SetParent(board->worldPivot, true);
    isRolling = true;
  }
  currentAngle = magnitude * 90.0f;
  SetPivotAngle(currentAngle);
  return true;
}

void Shape::SetPivotAngle(float angle) {
  if (Board::inst && Board::inst->worldPivot)
    Board::inst->worldPivot->SetLocalEulerAngles({angle, PivotYaw(cachedF), 0});
}

void Shape::TakeOffPivot() { transform().SetParent(nullptr, true); }

void Shape::LetgoRealtimeRotate(int finish) {
  // An out-of-range request is refused before the shape is marked as moving, so it can never be
  // left stuck waiting for a routine that was not started.
  if (finish < 0 || finish > 2) return;
  isMoving = true;
  if (finish == 1 || (finish == 0 && currentAngle > 40)) StartRoutine(CompleteRotation());
  else StartRoutine(CancelRotation());
}

Routine Shape::CompleteRotation() {
  if (currentAngle < 87) {
    while (currentAngle < 90) {
      currentAngle = Clamp(currentAngle + scene().time().deltaTime * 190.0f, 0, 90);
      SetPivotAngle(currentAngle);
      co_await NextFrame();
    }
  }
  currentAngle = 90;
  SetPivotAngle(currentAngle);
  CommitRoll(cachedF, rotAmount, RollKind::RealTime);
  isMoving = pivotSet = isRolling = false;
}

Routine Shape::CancelRotation() {
  // The shape falls back (180° a second) and wobbles on the spot, two small bounces that die
  // away: it tried the roll and did not make it, which a player sees at once.
  const float fall = 180;
  if (currentAngle > 3) {
    while (currentAngle > 0) {
      currentAngle = Clamp(currentAngle - scene().time().deltaTime * fall, 0, 90);
      SetPivotAngle(currentAngle);
      co_await NextFrame();
    }
  }
  for (float bounce : {kCancelWobbleDegrees, kCancelWobbleDegrees * 0.4f}) {
    const float seconds = 0.06f + bounce / 120.0f;  // up and back down, quicker when smaller
    for (float t = 0; t < seconds; t += scene().time().deltaTime) {
      SetPivotAngle(bounce * std::sin(3.14159265f * t / seconds));
      co_await NextFrame();
    }
  }
  currentAngle = 0;
  SetPivotAngle(currentAngle);
  TakeOffPivot();
  CleanTransform();
  currentUp = RecalculateUp();
  CalculateValidMoves_Height(false, true);
  isMoving = pivotSet = isRolling = false;
}

Routine Shape::RotateInSeconds(ShapeMoveDirection f, float time) {
  isMoving = true;
  float m = 0;
  while (m <= 1) {
    if (!RealTimeRotate(f, m, true)) {
      // Refused (the flash has been shown): nothing moved, so there is nothing to commit.
      isMoving = false;
      co_return;
    }
    m += time > 0 ? scene().time().deltaTime / time : 2.0f;
    co_await NextFrame();
  }
  RealTimeRotate(f, 1, true);
  CommitRoll(f, GetRotateAmount(f), RollKind::Timed);
  isMoving = isRolling = false;
  if (Board::inst && Board::inst->moveCount > 0) Raise(Board::inst->events.undoCountChanged);
}

}  // namespace brevant
