// The K and G keys of the helps.
#include "flow/help_keys.h"

#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "ui/hud/ui_score.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/screens/panel_skip_intro.h"

namespace brevant {

void HelpKeys::Update() {
  LM* lm = LM::inst;
  // Not while the board is busy with a gesture, a replay or a skip, nor before play.
  if (!lm || lm->state != GameState::Playing || lm->isSkipping || lm->rebuildingLevel ||
      lm->isDragging || lm->blockPlayerInput > 0)
    return;
  const InputState& in = GameInput();
  if (in.GetKeyDown(KeyCode::K) && UIScore::inst) UIScore::inst->PressSkip();
  if (in.GetKeyDown(KeyCode::G)) {
    if (Panel_Skip_Intro::inst && Panel_Skip_Intro::inst->infoOpen)
      Panel_Skip_Intro::inst->OnClicked_Go();
    else if (Panel_BuyUndos::inst && Panel_BuyUndos::inst->isOpen)
      Panel_BuyUndos::inst->OnClicked_WatchAd_Hints();
  }
}

}  // namespace brevant
