// The G key.
#include "capture/share_keys.h"

#include "capture/panel_share_prompt.h"
#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "puzzle/hole.h"

namespace brevant {

void ShareKeys::Update() {
  LM* lm = LM::inst;
  Panel_SharePrompt* prompt = Panel_SharePrompt::inst;
  if (!lm || !prompt || !GameInput().GetKeyDown(KeyCode::G)) return;
  // The screens offer sharing from hole 7 on, for a recording made in the mode on show.
  const bool canShare = lm->state == GameState::Over && !lm->winInProcess && lm->currentHole &&
                        lm->currentHole->hole >= 7 && lm->SaveGameTypeGifType();
  if (!canShare) return;
  if (prompt->isOpen && prompt->buttonsShown) {
    prompt->OnClickedShare();
    return;
  }
  (lm->currentGameType == GameType::Daily ? prompt->dailyShare : prompt->campaignShare).OnClicked_Share();
}

}  // namespace brevant
