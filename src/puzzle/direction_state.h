// The verdict of one roll direction, and the obstacles found in its way.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/vocabulary.h"

namespace brevant {

class Obstacle;

struct DirectionState {
  DirectionStateType currentState = DirectionStateType::Valid;
  ShapeMoveDirection moveDirection = ShapeMoveDirection::Left;
  // Created empty by the first location query that receives the state.
  std::optional<std::vector<Obstacle*>> blockedBy;
};

}  // namespace brevant
