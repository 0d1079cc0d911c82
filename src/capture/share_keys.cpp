// The G key, and the back key while the prompt is open.
#include "capture/share_keys.h"

#include "capture/panel_share_prompt.h"
#include "capture/share_hook.h"
#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {

void ShareKeys::Update() {
  LM* lm = LM::inst;
  Panel_SharePrompt* prompt = Panel_SharePrompt::inst;
  if (!lm || !prompt) return;
  if (prompt->isOpen && GameInput().GetKeyDown(KeyCode::Escape)) {
    // The press that closes the prompt never also quits the game.
    prompt->CancelInput();
    if (HalvorInputModule::inst) HalvorInputModule::inst->ClaimBackPress();
    return;
  }
  if (!GameInput().GetKeyDown(KeyCode::G) || !ShareOffered()) return;
  if (prompt->isOpen && prompt->buttonsShown) {
    prompt->OnClickedShare();
    return;
  }
  if (lm->currentGameType == GameType::Daily) OnClicked_ShareDaily();
  else OnClicked_ShareCampaign();
}

}  // namespace brevant
