// The possible-move markers: showing and hiding them, and their fade and pulse.
#include "platform/scene/game_object.h"
#include "puzzle/board.h"

namespace brevant {

void Board::ResetPossibleMoves(bool show) {
  for (Transform* m : possibleMoves)
    if (m) m->gameObject().SetActive(show);
}

void Board::AnimatePossibleMoves(float deltaTime) {
  const float step = deltaTime * 0.8f;
  float a = possibleMoveColor.a;
  bool changed = false;
  switch (colorState) {
    case MoveColorState::FadeDown:
      if (!possibleMoves.empty() && possibleMoves.front()->gameObject().activeSelf()) {
        a = Clamp(a - step, 0, 0.3f);
        changed = true;
        if (a <= 0) {
          ResetPossibleMoves(false);
          changeDown = false;
        }
      }
      break;
    case MoveColorState::FadeUp:
      a = Clamp(a + step, 0, 0.3f);
      changed = true;
      if (a >= 0.3f) {
        colorState = MoveColorState::Animating;
        changeDown = true;
      }
      break;
    case MoveColorState::Animating:
      changed = true;
      if (changeDown) {
        a = Clamp(a - step, 0.1f, 0.3f);
        if (a <= 0.1f) changeDown = false;
      } else {
        a = Clamp(a + step, 0.1f, 0.3f);
        if (a >= 0.3f) changeDown = true;
      }
      break;
  }
  if (!changed) return;
  possibleMoveColor.a = a;
  possibleDestinationColor.a = a;
  if (possibleMoveMaterial) possibleMoveMaterial->SetColor("_TintColor", possibleMoveColor);
  if (possibleDestinationMaterial)
    possibleDestinationMaterial->SetColor("_TintColor", possibleDestinationColor);
}

}  // namespace brevant
