// The undo button: one step, the long-press reset of the whole hole, and the quick-undo tip.
#include <algorithm>

#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/input/input_state.h"
#include "platform/scene/scene.h"
#include "presentation/play_sound.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_notification.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {
namespace {

constexpr float kLongPressSeconds = 0.6f;
constexpr double kQuickUndoSeconds = 0.8;

}  // namespace

void LM::Undo() {
  // During a replay the board and the saved list differ until the last saved move is back on the
  // board: an undo in between would take back a saved move that is not on the board yet.
  if (undoing || clearingPuzzle || rebuildingLevel) return;
  if (undoPressTimer > kLongPressSeconds || deepPress) {
    if (moveCountTutorialShow >= 0) {
      if (UIScore::inst) UIScore::inst->ToggleResetTutorial(false);
      moveCountTutorialShow = -1;
    }
    StartRoutine(UndoAllShapesInPlay());
    return;
  }
  if (CountUndoQuick()) {
    if (Panel_Notification::inst)
      Panel_Notification::inst->ShowNotification(
          GameInput().touchPressureSupported() ? "MANY_UNDO_3DTOUCH" : "MANY_UNDO_LONG", 4, 24);
    undoPressTimer = 0;
    deepPress = false;
    return;
  }
  undoPressTimer = 0;
  deepPress = false;
  Undo(0.25f, true);
}

bool LM::CountUndoQuick() {
  if (!saveData || !saveData->showResetHint) return false;
  const double now = scene().time().unscaledTime;
  if (undoQuickCount == 0) {
    undoQuickCount = 1;
    lastUndoTime = static_cast<float>(now);
  } else if (now < static_cast<double>(lastUndoTime) + kQuickUndoSeconds) {
    ++undoQuickCount;
    lastUndoTime = static_cast<float>(now);
  } else {
    undoQuickCount = 0;
    lastUndoTime = 0;
  }
  if (saveData->shownLongPress >= undoQuickCount) return false;
  undoQuickCount = 0;
  ++saveData->shownLongPress;
  return true;
}

Routine LM::UndoAllShapesInPlay() {
  // The reset holds UI input in its own name: a panel fade ending meanwhile does not release it.
  UIInputHold hold(this);
  DisableBottomButtons(true);
  clearingPuzzle = true;
  undoPressTimer = 0;
  deepPress = false;
  ClosePaletteQuickly();
  if (UIScore::inst) UIScore::inst->FadeOut_Undo();
  PlaySound(SFXType::SKIP);
  if (Panel_Notification::inst) Panel_Notification::inst->ShowNotification("RESET_PUZZLE", 2, 30);
  // A reset is not counted as undos, whichever kind of hole it is played on.
  const int campaignUndoes = saveData ? saveData->undoesUsedOnCurrentHole : 0;
  const int dailyUndoes = saveData ? saveData->dailyUndoesUsed : 0;

  auto anyInPlay = [this] {
    return std::any_of(levelShapesInPlay.begin(), levelShapesInPlay.end(),
                       [](const Shape* s) { return s && s->inPlay; });
  };
  while (anyInPlay()) {
    Undo(0.2f, false);
    co_await Wait(0.05);
    while (undoing) co_await NextFrame();
  }

  numberUnfoldsThisLevel = 0;
  if (saveData) {
    saveData->undoesUsedOnCurrentHole = campaignUndoes;
    saveData->dailyUndoesUsed = dailyUndoes;
  }
  hold.Release();
  clearingPuzzle = false;
  DisableBottomButtons(false);
}

}  // namespace brevant
