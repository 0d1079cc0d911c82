// Rolling a copy of a shape through one of its sequences and judging the trace.
#include "puzzle/shape_sequence_check.h"

#include <algorithm>

#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// The forward rules on a trace that already keeps the play rules; empty when they hold.
std::string ForwardProblem(const SequenceCheck& c, const std::vector<size_t>& rollOfCell) {
  for (size_t i = 1; i < c.footprint.size(); ++i)
    if (c.footprint[i].z < 1)
      return "its footprint reaches back to the row of its first contact point";
  for (size_t i = 0; i < c.laidCells.size(); ++i)
    if (c.laidCells[i].z < 1)
      return "roll " + std::to_string(rollOfCell[i] + 1) +
             " lays a tile level with or behind the drop tile";
  float front = 0;
  for (Vector3 p : c.footprint) front = std::max(front, p.z);
  for (Vector3 p : c.laidCells) front = std::max(front, p.z);
  for (Vector3 p : c.lastCells)
    if (p.z != c.lastCells.front().z) return "the last roll lays more than one row";
  if (c.lastCells.front().z != front) return "the last roll lays short of the frontmost row";
  return "";
}

}  // namespace

SequenceCheck CheckSequence(Scene& scene, const Shape& shapeTemplate,
                            const ShapeUnfoldSequence& sequence) {
  SequenceCheck result;
  Board* board = Board::inst;
  if (!board) {
    result.problem = "no board to roll on";
    return result;
  }
  GameObject* copy =
      scene.Instantiate(shapeTemplate.gameObject(), Vector3::Zero(), Quaternion::Identity());
  Shape* worker = copy->GetComponent<Shape>();
  float halfHeight = worker->_collider ? worker->_collider->bounds().extents.y : 0.5f;
  copy->transform().Translate(Vector3{0, halfHeight, 0} + worker->GetPlacementOffset(0));
  if (const Side* bottom = worker->GetSideFromFace(FaceType::Bottom))
    for (const Transform* c : bottom->placement) result.footprint.push_back(Flatten(c->position()));
  board->SetCurrentShape(worker);
  std::vector<size_t> rollOfCell;

  if (sequence.directions.empty()) result.problem = "the sequence has no roll";
  for (size_t k = 0; k < sequence.directions.size() && result.problem.empty(); ++k) {
    ShapeMoveDirection d = sequence.directions[k];
    DirectionState state = worker->GetDirectionState(d);
    if (state.currentState != DirectionStateType::Valid) {
      result.problem =
          "roll " + std::to_string(k + 1) + " (" + std::string(ToString(d)) + ") " +
          (state.currentState == DirectionStateType::NotAttached ? "has no side to roll onto"
                                                                 : "lands on its own tiles");
      break;
    }
    worker->SimulateUnfold(d);
    result.lastCells.clear();
    for (const Transform* f : worker->lastDetatched) {
      result.laidCells.push_back(Flatten(f->position()));
      result.lastCells.push_back(Flatten(f->position()));
      rollOfCell.push_back(k);
    }
  }
  if (result.problem.empty() && result.lastCells.empty())
    result.problem = "the last roll lays no face";
  if (result.problem.empty())
    for (const DirectionState& s : worker->directionStates)
      if (s.currentState == DirectionStateType::Valid) {
        result.problem = "a roll " + std::string(ToString(s.moveDirection)) + " is left";
        break;
      }
  if (result.problem.empty()) result.problem = ForwardProblem(result, rollOfCell);
  result.passed = result.problem.empty();

  // Leave the board as it was: the laid faces, the copy and the board's play state.
  worker->CleanupShape();
  scene.DestroyImmediate(copy);
  scene.Step(0);
  board->currentShape = nullptr;
  board->levelShapesOnBoard.clear();
  board->placedItemsPos.clear();
  board->placedItemsRenderers.clear();
  board->placedItemsAllRenderers.clear();
  board->moves.clear();
  board->moveCount = 0;
  return result;
}

}  // namespace brevant
