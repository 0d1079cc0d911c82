// Taking back the last move of the hole: a roll rolls back, a placement sends its shape home.
#include <algorithm>

#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "presentation/play_sound.h"
#include "presentation/sm.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/slot.h"

namespace brevant {
namespace {

// Puts a shape whose placement was undone back into its palette slot.
void ReturnToSlot(Board& board, Shape& s, FaceType placedFace) {
  s.ReAttatchSide(placedFace);
  if (s._slot) {
    s._slot->Attach();
    s._slot->gameObject().SetActive(true);
  } else {
    Log::Error("LM::Undo - " + s.gameObject().name + " has no palette slot to go back to");
  }
  std::erase(board.levelShapesOnBoard, &s);
}

}  // namespace

void Board::Undo(float time, bool showPopUp) {
  if (undoing) return;
  if (currentShape && (currentShape->isMoving || currentShape->isRolling)) return;

  if (!moves.empty()) {
    undoing = true;
    if (saveData)
      ++(currentGameType == GameType::Daily ? saveData->dailyUndoesUsed
                                            : saveData->undoesUsedOnCurrentHole);
  }
  if (saveData) saveData->usedUndo = true;
  Raise(events.undoTip, false);
  if (currentHole && currentHole->holeType == GameType::Campaign && currentHole->hole == 2)
    Raise(events.nextDropPromptDone);

  if (currentShape && showPopUp) {
    currentShape->FlashUndoDirection();
    Raise(events.undoPopUp, currentShape->transform().position());
    PlaySound(SFXType::UNFOLD_UNDO);
  } else if (SM::inst) {
    SM::inst->PlayUfold_UndoSoft();
  }
  Raise(events.undoTaken);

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
  Raise(events.undoCountChanged);
}

}  // namespace brevant
