// The level flow's bottom buttons and full-screen cover as the undo and replay use them: their
// rules of when a request counts, with the shown state kept until the panels and the fader exist.
#include "flow/lm.h"

namespace brevant {

void LM::DisableBottomButtons(bool hide) {
  if (isSkipping || rebuildingLevel || clearingPuzzle || isFlashingPieces) return;
  int asNumber = hide ? 1 : 0;
  if (asNumber == cachedDisableState) return;
  cachedDisableState = asNumber;
  bottomButtonsHidden = hide;
}

void LM::FullScreenFade(bool show) {
  switchingModes = show;
  fullScreenFadeShown = show;
}

}  // namespace brevant
