// Replaying saved moves onto a freshly built hole: reading the saved list (refusing one that this
// hole's palette cannot have played), the replay routine and its speed curve.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"

namespace brevant {
namespace {

constexpr float kFastestReplayRoll = 0.1f;
constexpr float kSlowestReplayRoll = 0.33f;

bool IsRoll(ShapeMoveDirection d) {
  return d == ShapeMoveDirection::Left || d == ShapeMoveDirection::Right ||
         d == ShapeMoveDirection::Forward || d == ShapeMoveDirection::Back;
}

// How far from the start tile a drop may lie: a hole is a few dozen tiles across.
constexpr float kFarthestDrop = 1000;
// The tallest a dropped shape stands: its centre is half its height above the ground.
constexpr float kHighestDrop = 16;

// Where a drop can put a shape, relative to the start tile: its centre over a tile or between two
// (a half-tile step along x and z), near the hole, resting on the ground.
bool IsDropPlace(Vector3 p) {
  auto onHalfTiles = [](float v) {
    const float twice = 2 * v;
    return std::abs(twice - std::round(twice)) < 1e-3f;
  };
  return std::abs(p.x) <= kFarthestDrop && std::abs(p.z) <= kFarthestDrop && onHalfTiles(p.x) &&
         onHalfTiles(p.z) && p.y >= 0 && p.y <= kHighestDrop;
}

std::nullopt_t Refuse(const std::string& why) {
  Log::Error("LM::LoadSavedMoves - the saved moves are refused and the hole starts untouched: " +
             why);
  return std::nullopt;
}

}  // namespace

float LM::GetLoadUnfoldSpeed(int piecesRemaining) const {
  return Clamp(loadUnfoldSpeedGraph.Evaluate(static_cast<float>(piecesRemaining)),
               kFastestReplayRoll, kSlowestReplayRoll);
}

std::optional<std::map<int, MoveHistory>> LM::LoadSavedMoves() const {
  std::map<int, MoveHistory> history;
  if (!saveData) return history;
  bool daily = currentHole && currentHole->holeType == GameType::Daily;
  const std::vector<std::string>& saved = daily ? saveData->dailyMoves : saveData->campaignMoves;
  // A game is a run of moves per shape: each shape placed once, from the palette, and then rolled;
  // a list that breaks this would place shapes where no drop put them.
  std::set<int> placed;
  int lastPlaced = -1;
  for (size_t i = 0; i < saved.size(); ++i) {
    const std::string where = "saved move " + std::to_string(i);
    std::optional<MoveHistory> m = MoveHistory::Deserialise(saved[i]);
    if (!m) return Refuse(where + " is not a move");
    if (m->_shapeIndex < 0 || static_cast<size_t>(m->_shapeIndex) >= levelShapesInPlay.size())
      return Refuse(where + " names shape " + std::to_string(m->_shapeIndex) + " of a palette of " +
                    std::to_string(levelShapesInPlay.size()));
    ShapeMoveDirection d = m->_direction();
    if (d == ShapeMoveDirection::None) {
      if (!IsDropPlace(m->_pivot))
        return Refuse(where + " places shape " + std::to_string(m->_shapeIndex) + " at (" +
                      std::to_string(m->_pivot.x) + ", " + std::to_string(m->_pivot.y) + ", " +
                      std::to_string(m->_pivot.z) + "), where no drop puts a shape");
      if (!placed.insert(m->_shapeIndex).second)
        return Refuse(where + " places shape " + std::to_string(m->_shapeIndex) + " a second time");
      lastPlaced = m->_shapeIndex;
    } else if (!IsRoll(d)) {
      return Refuse(where + " has no direction " + std::to_string(m->serialisedDirection));
    } else if (m->_shapeIndex != lastPlaced) {
      return Refuse(where + " rolls shape " + std::to_string(m->_shapeIndex) +
                    " before it is placed");
    }
    m->_shape = levelShapesInPlay[static_cast<size_t>(m->_shapeIndex)];
    history[static_cast<int>(i)] = *m;
  }
  return history;
}

std::map<int, MoveHistory> LM::SavedMovesToReplay() {
  std::optional<std::map<int, MoveHistory>> history = LoadSavedMoves();
  if (history) return std::move(*history);
  // The refused list must not outlive this start, or later moves would be saved after it.
  if (std::vector<std::string>* saved = CurrentSaveMoves()) saved->clear();
  SaveGame(true, false);
  return {};
}

void LM::ReplaySavedMoves() {
  moves.clear();
  moveCount = 0;
  StartRoutine(UnfoldHistory(SavedMovesToReplay(), 1));
}

Routine LM::UnfoldHistory(std::map<int, MoveHistory> history, float speedMulti) {
  if (UIScore::inst) {
    UIScore::inst->FadeOut_Undo();
    UIScore::inst->FadeOut_Skip();
  }
  DisableBottomButtons(true);
  rebuildingLevel = true;
  co_await Wait(0.5);
  FullScreenFade(false);

  int remaining = static_cast<int>(history.size());
  int replayed = 0;
  Shape* lastHandled = nullptr;
  for (const auto& [key, m] : history) {
    Shape* s = m._shape;
    if (!s) break;
    if (s != lastHandled) {
      lastHandled = s;
      s->transform().SetParent(nullptr, true);
      s->SetLayer(Layers::NameToLayer(SHAPES_LAYER), nullptr);
      s->transform().SetLocalScale(Vector3::One());
      Vector3 start = currentHole && currentHole->startPosition
                          ? currentHole->startPosition->position()
                          : Vector3::Zero();
      s->transform().SetPosition(start + m._pivot);
      if (currentHole && currentHole->startPosition)
        currentHole->startPosition->gameObject().SetActive(false);
      currentShape = s;
      s->SetInPlay();
      if (std::find(levelShapesOnBoard.begin(), levelShapesOnBoard.end(), s) ==
          levelShapesOnBoard.end())
        levelShapesOnBoard.push_back(s);
    }
    if (m._direction() != ShapeMoveDirection::None) {
      --remaining;
      if (!s->Unfold(m._direction(), GetLoadUnfoldSpeed(remaining) * speedMulti)) {
        // The hole differs from the one the moves were made on: what follows no longer fits the
        // board, so the saved list keeps only what was replayed.
        Log::Error("LM::UnfoldHistory - saved move " + std::to_string(key) + " (" +
                   std::string(ToString(m._direction())) + ") is refused; the replay stops after " +
                   std::to_string(replayed) + " moves");
        if (std::vector<std::string>* saved = CurrentSaveMoves();
            saved && saved->size() > static_cast<size_t>(replayed))
          saved->resize(static_cast<size_t>(replayed));
        SaveGame(true, false);
        break;
      }
      while (s->isMoving) co_await NextFrame();
    }
    ++replayed;
  }

  if (GetNumberOfShapesInPallette() > 0) {
    if (!currentShape) {
      ShowPalette(true);
    } else {
      // The palette may still be open from the hole played before (a switch between campaign and
      // daily): a shape that can still roll must get the swipe, so the palette closes for it.
      const bool finished = !currentShape->HasValidMove();
      currentShape->SetDestinationRenderers(finished);
      ShowPalette(finished);
    }
  } else {
    ShowPalette(false);
  }
  rebuildingLevel = false;
  DisableBottomButtons(false);
  if (UIScore::inst) {
    if (!(currentHole && currentHole->complete)) UIScore::inst->RefreshHintCounter();
    if (!moves.empty()) UIScore::inst->RefreshUndoCounter();
  }
}

}  // namespace brevant
