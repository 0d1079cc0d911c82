// What the HUD, the tutorial, the notices and the level flow do when the board tells them.
#include "flow/board_listeners.h"

#include "flow/lm.h"
#include "platform/math/color.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/panels/panel_tutorial.h"

namespace brevant {

void ListenToBoard(LM& lm) {
  BoardEvents& e = lm.events;
  e.holeWon = [&lm] { lm.WinLevel(); };
  e.undoCountChanged = [] {
    if (UIScore::inst) UIScore::inst->RefreshUndoCounter();
  };
  e.undoTaken = [] {
    if (UIScore::inst) UIScore::inst->FlashUndoText();
  };
  e.undoPopUp = [](Vector3 at) {
    if (Panel_ScorePickup::inst)
      Panel_ScorePickup::inst->DeployScorePickup(at + Vector3{0, 1, 0}, "-1", Color::White(), 2.5f,
                                                 1, 18);
  };
  e.undoTip = [](bool show) {
    if (UIScore::inst) UIScore::inst->ToggleUndoTutorial(show);
  };
  e.nextDropPrompt = [](Transform* tile) {
    if (Panel_Tutorial::inst) Panel_Tutorial::inst->ShowTutoral_Hole2_End(true, tile);
  };
  e.nextDropPromptDone = [] {
    if (Panel_Tutorial::inst && Panel_Tutorial::inst->hole2EndShown)
      Panel_Tutorial::inst->ShowTutoral_Hole2_End(false, nullptr);
  };
  e.slotHint = [&lm](int slot, int number) { lm.SetSlotHints(slot, number); };
}

}  // namespace brevant
