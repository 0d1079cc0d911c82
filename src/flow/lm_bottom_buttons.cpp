// The settings and themes buttons along the bottom edge, and the full-screen fader of a mode
// switch.
#include "flow/lm.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "ui/screens/flow_panels.h"

namespace brevant {

void LM::DisableBottomButtons(bool hide) {
  // The buttons stay as they are while a skip, a replay, a reset or the completion runs.
  if (isSkipping || rebuildingLevel || clearingPuzzle || isFlashingPieces) return;
  int asNumber = hide ? 1 : 0;
  if (asNumber == cachedDisableState) return;
  cachedDisableState = asNumber;
  bottomButtonsHidden = hide;
  if (Panel_Settings::inst) Panel_Settings::inst->Show(!hide);
  if (Panel_Themes::inst) Panel_Themes::inst->Show(!hide);
}

void LM::FullScreenFade(bool show) {
  if (show && !switchingModes) {
    switchingTileIndex = 0;
    for (Image* tile : switchingTiles)
      if (tile) tile->color = Color::White().WithAlpha(0);
  }
  switchingModes = show;
  fullScreenFadeShown = show;
  if (fullScreenFader) {
    GameObject& fader = fullScreenFader->gameObject();
    Tween::Cancel(fader);
    Tween::Alpha(fader, show ? 1.0f : 0.0f, 0.5f);
    fullScreenFader->blocksRaycasts = show;
  }
  if (switchingTilesGO) switchingTilesGO->SetActive(show);
}

}  // namespace brevant
