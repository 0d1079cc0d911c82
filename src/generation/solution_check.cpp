// The self-check of a built hole: its recorded solution must win through the real drop and roll.
#include "generation/solution_check.h"

#include <algorithm>
#include <string>

#include "generation/lm_generation.h"
#include "platform/headless/headless_driver.h"
#include "platform/math/mathf.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// Replays a recorded hole inside the live level manager and reports the first step that play
// refuses. Run points the manager at the hole, puts a copy of each palette template in play, then
// takes the recorded shapes in order through drop, win test and rolls. The cells one shape
// detaches are the drop spots of the next, so a shape cannot be checked on its own. The destructor
// of Replay clears the play state on every way out, and CheckRecordedSolution then puts the
// earlier current hole back.
std::string CellText(Vector3 p) {
  return "(" + std::to_string(RoundToInt(p.x)) + ", " + std::to_string(RoundToInt(p.z)) + ")";
}

// Rolls `s` one step and waits for the roll to end.
bool Roll(HeadlessDriver& driver, Shape& s, ShapeMoveDirection d) {
  if (!s.Unfold(d, 0)) return false;
  driver.RunUntil([&s] { return !s.isMoving; }, 120);
  return true;
}

class Replay {
 public:
  Replay(LMGeneration& level, Hole& hole)
      : level_(level), board_(level.board()), hole_(hole), driver_(board_.scene()) {}
  ~Replay() { CleanUp(); }

  SolutionCheck Run() {
    board_.currentHole = &hole_;
    board_.currentGameType = hole_.holeType;
    for (size_t slot = 0; slot < hole_.palletteUsed.size(); ++slot) {
      Shape* t = level_.FindLevelShape(static_cast<ShapeType>(hole_.palletteUsed[slot]));
      if (!t) return Fail("no template for palette slot " + std::to_string(slot));
      GameObject* copy =
          board_.scene().Instantiate(t->gameObject(), {0, -100, 0}, Quaternion::Identity());
      Shape* live = copy->GetComponent<Shape>();
      live->SetLayer(Layers::NameToLayer(PALLETTE_SHAPES_LAYER), nullptr);
      board_.levelShapesInPlay.push_back(live);
    }
    const Vector3 start = hole_.startPosition->position();
    Shape* previous = nullptr;
    for (size_t i = 0; i < hole_.shapeOrder.size(); ++i) {
      std::string who = "shape " + std::to_string(i + 1) + " (" +
                        std::string(ToString(hole_.shapeOrder[i])) + ")";
      if (i >= hole_.hintSlotOrder.size() || i >= hole_.unfoldPlaces.size() ||
          i >= hole_.parUnfoldSequence.size())
        return Fail(who + " has no complete record");
      size_t slot = static_cast<size_t>(hole_.hintSlotOrder[i]);
      if (slot >= board_.levelShapesInPlay.size())
        return Fail(who + " names slot " + std::to_string(slot));
      Shape& s = *board_.levelShapesInPlay[slot];
      if (s.shapeType != hole_.shapeOrder[i] || s.inPlay)
        return Fail(who + ": slot " + std::to_string(slot) + " does not offer it");

      // The drop spots the drag handler offers.
      std::vector<Vector3> spots;
      if (i == 0) spots.push_back(start);
      if (previous)
        for (const Transform* f : previous->lastDetatched) spots.push_back(f->position());
      Vector3 target = start + hole_.unfoldPlaces[i];
      auto spot = std::find_if(spots.begin(), spots.end(),
                               [target](Vector3 p) { return SameCell(p, target); });
      if (spot == spots.end())
        return Fail(who + ": its drop cell " + CellText(target) + " is not offered");

      s.transform().SetParent(nullptr, true);
      s.transform().SetLocalScale(Vector3::One());
      s.transform().SetRotation(Quaternion::Identity());
      Vector3 finger = *spot + s.GetPlacementOffset(0);
      Vector3 offset{0, 0, 0};
      if (!s.CheckPlacement(*spot, {finger.x, 0, finger.z}, offset))
        return Fail(who + ": the drop on " + CellText(*spot) + " is refused");
      float half = s._collider ? s._collider->bounds().extents.y : 0.5f;
      s.transform().SetPosition(*spot + offset + Vector3{0, half, 0});
      board_.SetCurrentShape(&s);
      if (s.CheckWin()) return Pass();

      const Shape* t = level_.FindLevelShape(s.shapeType);
      const auto& list = level_.GetSequenceList(*t, hole_);
      size_t seq = static_cast<size_t>(hole_.parUnfoldSequence[i]);
      if (seq >= list.size()) return Fail(who + " names sequence " + std::to_string(seq));
      const auto& dirs = list[seq].directions;
      for (size_t k = 0; k < dirs.size(); ++k) {
        if (!Roll(driver_, s, dirs[k]))
          return Fail(who + ": roll " + std::to_string(k + 1) + " (" +
                      std::string(ToString(dirs[k])) + ") is refused");
        if (s.CheckWin()) return Pass();
      }
      if (i + 1 < hole_.shapeOrder.size() && s.HasValidMove())
        return Fail(who + " still has a roll left after its sequence");
      previous = &s;
    }
    return Fail("the win did not fire");
  }

 private:
  SolutionCheck Pass() { return {true, ""}; }
  SolutionCheck Fail(std::string why) { return {false, std::move(why)}; }

  void CleanUp() {
    for (Shape* s : board_.levelShapesInPlay) {
      s->CleanupShape();
      Destroy(&s->gameObject());
    }
    board_.levelShapesInPlay.clear();
    board_.levelShapesOnBoard.clear();
    board_.currentShape = nullptr;
    board_.placedItemsPos.clear();
    board_.placedItemsRenderers.clear();
    board_.placedItemsAllRenderers.clear();
    board_.moves.clear();
    board_.moveCount = 0;
    driver_.Advance(1);
  }

  LMGeneration& level_;
  Board& board_;
  Hole& hole_;
  HeadlessDriver driver_;
};

}  // namespace

SolutionCheck CheckRecordedSolution(LMGeneration& level, Hole& hole) {
  Board& board = level.board();
  Hole* current = board.currentHole;
  SolutionCheck result;
  {
    Replay replay(level, hole);
    result = replay.Run();
  }
  board.currentHole = current;
  return result;
}

}  // namespace brevant
