// The validity pass: each roll direction's verdict, and the markers on the cells valid rolls lay.
#include "platform/math/geometry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

std::string_view MarkerName(ShapeMoveDirection d) {
  switch (d) {
    case ShapeMoveDirection::Forward:
      return "Possible Move Forward";
    case ShapeMoveDirection::Back:
      return "Possible Move Back";
    case ShapeMoveDirection::Left:
      return "Possible Move Left";
    default:
      return "Possible Move Right";
  }
}

}  // namespace

void Shape::CalculateValidMoves_Height(bool /*encap*/, bool showPossibleMoves) {
  Board* board = Board::inst;
  if (showPossibleMoves && board && !board->possibleMoves.empty() &&
      board->possibleMoves.front()->gameObject().activeSelf())
    board->ResetPossibleMoves(false);
  directionStates.clear();

  Vector3 p = transform().position();
  Bounds footprint(Vector3{p.x, 0, p.z}, Vector3{0.5f, 0.5f, 0.5f});
  for (const Transform* f : lastDetatched) footprint.Encapsulate(f->position());

  size_t k = 0;
  for (ShapeMoveDirection d : kRollDirections) {
    directionStates.push_back(DirectionState{DirectionStateType::Valid, d, std::nullopt});
    DirectionState& state = directionStates.back();
    Side* side = GetSide(GetDirection(d));
    if (!side || !side->attached) {
      state.currentState = DirectionStateType::NotAttached;
      continue;
    }
    if (!board) continue;  // no board to test against: every attached side may roll
    if (!board->IsLocationClear(*side, state)) continue;
    if (!showPossibleMoves || board->possibleMoves.empty()) continue;
    for (size_t i = 0; i < side->detachFaces.size(); ++i) {
      if (!side->detachFaces[i]->gameObject().activeInHierarchy() || !side->LandsOnRoll(i))
        continue;
      if (k == board->possibleMoves.size()) {
        Transform* first = board->possibleMoves.front();
        GameObject* clone = scene().Instantiate(first->gameObject(), first->position(),
                                                first->rotation(), first->parent());
        board->possibleMoves.push_back(&clone->transform());
      }
      Transform* marker = board->possibleMoves[k];
      Vector3 landing = side->LandingPoint(i);
      marker->SetPosition({landing.x, kMarkerHeight, landing.z});
      if (!footprint.Contains(marker->position())) {
        marker->gameObject().name = std::string(MarkerName(d));
        marker->gameObject().SetActive(true);
        ++k;
      }
    }
  }
  if (showPossibleMoves && board) board->SetPossibleMoveState(MoveColorState::FadeUp);
}

DirectionState Shape::GetDirectionState(ShapeMoveDirection moveDirection) const {
  for (const DirectionState& s : directionStates)
    if (s.moveDirection == moveDirection) return s;
  return DirectionState{};
}

// Before any pass the list is empty and the answer is false.
bool Shape::HasValidMove() const {
  for (const DirectionState& s : directionStates)
    if (s.currentState == DirectionStateType::Valid) return true;
  return false;
}

}  // namespace brevant
