// Undo: the undo button (one step, the long-press reset, the quick-undo tip), taking back the last
// move of the hole, and the reset that undoes every shape in play.
#include <algorithm>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/color_palette.h"
#include "presentation/sm.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_notification.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {
namespace {

constexpr float kLongPressSeconds = 0.6f;
constexpr double kQuickUndoSeconds = 0.8;

void Play(SFXType t) {
  if (SM::inst) SM::inst->PlaySFX(t);
}

// Puts a shape whose placement was undone back into its palette slot.
void ReturnToSlot(LM& lm, Shape& s, FaceType placedFace) {
  s.ReAttatchSide(placedFace);
  if (s._slot) {
    s._slot->Attach();
    s._slot->gameObject().SetActive(true);
  } else {
    Log::Error("LM::Undo - " + s.gameObject().name + " has no palette slot to go back to");
  }
  std::erase(lm.levelShapesOnBoard, &s);
}

}  // namespace

std::vector<std::string>* LM::CurrentSaveMoves() {
  if (!saveData) return nullptr;
  bool daily = currentHole && currentHole->holeType == GameType::Daily;
  return daily ? &saveData->dailyMoves : &saveData->campaignMoves;
}

void LM::SaveGame(bool includeCloud, bool bypassRateLimits) {
  if (gm) gm->SaveGame(includeCloud, bypassRateLimits);
}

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

void LM::Undo(float time, bool showPopUp) {
  if (undoing) return;
  if (currentShape && (currentShape->isMoving || currentShape->isRolling)) return;

  if (!moves.empty()) {
    undoing = true;
    if (saveData)
      ++(currentGameType == GameType::Daily ? saveData->dailyUndoesUsed
                                            : saveData->undoesUsedOnCurrentHole);
  }
  if (saveData) saveData->usedUndo = true;
  if (UIScore::inst) UIScore::inst->ToggleUndoTutorial(false);
  if (currentHole && currentHole->holeType == GameType::Campaign && currentHole->hole == 2 &&
      Panel_Tutorial::inst && Panel_Tutorial::inst->hole2EndShown)
    Panel_Tutorial::inst->ShowTutoral_Hole2_End(false, nullptr);

  if (currentShape && showPopUp) {
    currentShape->FlashUndoDirection();
    if (Panel_ScorePickup::inst)
      Panel_ScorePickup::inst->DeployScorePickup(
          currentShape->transform().position() + Vector3{0, 1, 0}, "-1", Color::White(), 2.5f, 1,
          18);
    Play(SFXType::UNFOLD_UNDO);
  } else if (SM::inst) {
    SM::inst->PlayUfold_UndoSoft();
  }
  if (UIScore::inst) UIScore::inst->FlashUndoText();

  std::vector<std::string>* saved = CurrentSaveMoves();
  if (moves.size() > 1) {
    auto last = std::prev(moves.end());
    moveCount = last->first;
    MoveHistory m = last->second;
    moves.erase(last);
    if (saved && !saved->empty()) saved->pop_back();
    const MoveHistory& p = moves.rbegin()->second;

    bool showPalette = false;
    if (currentShape && p._shape == currentShape) {
      // A roll of the current shape.
      if (m._shape) m._shape->UndoRotateTime(time, m._direction(), m._detatchedFace());
    } else if (currentShape) {
      // The placement of the current shape: the one before it is current again.
      ReturnToSlot(*this, *currentShape, m._detatchedFace());
      currentShape = p._shape;
      if (currentShape) currentShape->SetDestinationRenderers(true);
      colorState = MoveColorState::Animating;
      ResetPossibleMoves(false);
      showPalette = true;
    }
    if (!currentShape) Log::Error("No current shape in undo process! This should never happen!");

    if (clearingPuzzle) {
      undoing = false;
    } else {
      SaveGame(true, false);
      ShowPalette(showPalette && currentShape);
    }
  } else if (moves.size() == 1) {
    // The hole's first placement: the hole is untouched again.
    if (currentShape) {
      moveCount = 0;
      MoveHistory m = moves.begin()->second;
      moves.clear();
      if (saved) saved->clear();
      ReturnToSlot(*this, *currentShape, m._detatchedFace());
      colorState = MoveColorState::FadeDown;
      if (currentHole && currentHole->startPosition)
        currentHole->startPosition->gameObject().SetActive(true);
      currentShape = nullptr;
      ShowPalette(true);
    } else {
      // Nothing to take back and no palette slide to end the undo: end it here, or every later
      // undo would be ignored.
      undoing = false;
    }
    SaveGame(true, false);
  }
  SetMoves();
  if (UIScore::inst) UIScore::inst->RefreshUndoCounter();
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
  Play(SFXType::SKIP);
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
