// The possible-move markers: showing and hiding them, and their fade and pulse.
#include "platform/scene/game_object.h"
#include "puzzle/board.h"

namespace brevant {

void Board::ResetPossibleMoves(bool show) {
  for (Transform* m : possibleMoves)
    if (m) m->gameObject().SetActive(show);
}

void Board::AnimatePossibleMoves(float deltaTime) {
  // The fade takes 0.375 s from nothing to full, and the pulse a quarter second each way.
  const float fade = deltaTime * kMarkerFullAlpha / 0.375f;
  const float pulse = deltaTime * (kMarkerFullAlpha - kMarkerFaintAlpha) / 0.25f;
  float a = possibleMoveColor.a;
  bool changed = false;
  switch (colorState) {
    case MoveColorState::FadeDown:
      if (!possibleMoves.empty() && possibleMoves.front()->gameObject().activeSelf()) {
        a = Clamp(a - fade, 0, kMarkerFullAlpha);
        changed = true;
        if (a <= 0) {
          ResetPossibleMoves(false);
          changeDown = false;
        }
      }
      break;
    case MoveColorState::FadeUp:
      a = Clamp(a + fade, 0, kMarkerFullAlpha);
      changed = true;
      if (a >= kMarkerFullAlpha) {
        colorState = MoveColorState::Animating;
        changeDown = true;
      }
      break;
    case MoveColorState::Animating:
      changed = true;
      if (changeDown) {
        a = Clamp(a - pulse, kMarkerFaintAlpha, kMarkerFullAlpha);
        if (a <= kMarkerFaintAlpha) changeDown = false;
      } else {
        a = Clamp(a + pulse, kMarkerFaintAlpha, kMarkerFullAlpha);
        if (a >= kMarkerFullAlpha) changeDown = true;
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
