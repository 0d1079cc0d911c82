// The G key, and the back key while the prompt is open.
#include "capture/share_keys.h"

#include "capture/panel_share_prompt.h"
#include "capture/share_hook.h"
#include "platform/input/input_state.h"
#include "puzzle/board.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {

void ShareKeys::Update() {
  const Board* board = Board::inst;
  Panel_SharePrompt* prompt = Panel_SharePrompt::inst;
  if (!board || !prompt) return;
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
  if (board->currentGameType == GameType::Daily) OnClicked_ShareDaily();
  else OnClicked_ShareCampaign();
}

}  // namespace brevant
