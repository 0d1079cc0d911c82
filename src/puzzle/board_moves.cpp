// Putting a shape on the board, recording moves, the unfold sound level, and the save of the moves.
#include <algorithm>

#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/scene/game_object.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

void Board::SetCurrentShape(Shape* s) {
  if (!s) return;
  if (currentShape) currentShape->SetDestinationRenderers(false);
  currentShape = s;
  s->transform().SetLocalRotation(Quaternion::Identity());
  ShowPalette(false);
  s->transform().SetParent(nullptr, true);
  s->transform().SetLocalScale(Vector3::One());
  s->transform().SetLocalRotation(Quaternion::Identity());
  if (moveCount == 0 && currentHole && currentHole->startPosition)
    currentHole->startPosition->gameObject().SetActive(false);
  if (std::find(levelShapesOnBoard.begin(), levelShapesOnBoard.end(), s) ==
      levelShapesOnBoard.end())
    levelShapesOnBoard.push_back(s);
  s->SetInPlay();
}

void Board::SetMoves() {
  int a = 0;
  switch (levelShapesOnBoard.size()) {
    case 1:
      a = -1;
      break;
    case 2:
      a = -4;
      break;
    case 3:
      a = -7;
      break;
    case 4:
      a = -10;
      break;
    default:
      return;
  }
  numberUnfoldsThisLevel = std::clamp(moveCount + a, 0, 12);
}

void Board::AddMove(Shape* s, ShapeMoveDirection direction, FaceType f, Vector3 piv, Vector3 rot) {
  MoveHistory m;
  m._shape = s;
  auto it = std::find(levelShapesInPlay.begin(), levelShapesInPlay.end(), s);
  m._shapeIndex =
      it == levelShapesInPlay.end() ? -1 : static_cast<int>(it - levelShapesInPlay.begin());
  m._direction(direction);
  m._detatchedFace(f);
  Vector3 start = currentHole && currentHole->startPosition ? currentHole->startPosition->position()
                                                            : Vector3::Zero();
  m._pivot = (direction == ShapeMoveDirection::None && s ? s->transform().position() : piv) - start;
  m._rot = rot;
  moves[moveCount] = m;
  ++moveCount;
  if (rebuildingLevel || !saveData) return;
  bool daily = currentHole && currentHole->holeType == GameType::Daily;
  (daily ? saveData->dailyMoves : saveData->campaignMoves).push_back(m.Serialise());
  SaveGame(true, false);
}

int Board::GetNumberOfShapesInPallette() const {
  return static_cast<int>(std::count_if(levelShapesInPlay.begin(), levelShapesInPlay.end(),
                                        [](const Shape* s) { return s && !s->inPlay; }));
}

bool Board::UsedUndo() const { return saveData && saveData->usedUndo; }

int Board::HintsUsedOnCurrentHole() const { return saveData ? saveData->hintCount : 0; }

std::vector<std::string>* Board::CurrentSaveMoves() {
  if (!saveData) return nullptr;
  bool daily = currentHole && currentHole->holeType == GameType::Daily;
  return daily ? &saveData->dailyMoves : &saveData->campaignMoves;
}

void Board::SaveGame(bool includeCloud, bool bypassRateLimits) {
  if (gm) gm->SaveGame(includeCloud, bypassRateLimits);
}

}  // namespace brevant
