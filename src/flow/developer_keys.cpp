// The N developer key.
#include "flow/developer_keys.h"

#include "flow/lm.h"
#include "persistence/gm.h"
#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/music_manager.h"
#include "puzzle/cm.h"
#include "puzzle/hole.h"
#include "ui/ui_score.h"

namespace brevant {

void DeveloperKeys::Update() {
  LM* lm = LM::inst;
  if (!lm) return;
  if (GameInput().GetKeyDown(KeyCode::N) && lm->state == GameState::Over && !movingOn_) StartRoutine(MoveToNextHole());
}

Routine DeveloperKeys::MoveToNextHole() {
  LM& lm = *LM::inst;
  if (!lm.currentHole) co_return;
  movingOn_ = true;
  lm.state = GameState::Setup;
  int next = lm.currentHole->hole + 1;
  lm.ClearPallette();
  if (lm.saveData) {
    lm.saveData->hole = next;
    lm.saveData->campaignMoves.clear();
    lm.saveData->undoesUsedOnCurrentHole = 0;
  }
  lm.moves.clear();
  lm.moveCount = 0;
  co_await lm.BuildNextHole(next);
  Hole* hole = lm.FindCampaignHole(next);
  if (hole) {
    lm.currentHole = hole;
    for (Hole* h : lm.currentHoles) h->ToggleStartEnd(h == hole);
    lm.SetPallette(hole->palletteUsed);
    lm.ShowPalette(true);
    if (CM::inst) CM::inst->SetHoleShift(next);
  }
  lm.state = GameState::Playing;
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  if (MusicManager::inst) MusicManager::inst->SwitchTheme();
  if (lm.gm) lm.gm->SaveGame(true, false);
  movingOn_ = false;
}

}  // namespace brevant
