// An authored roll sequence: directions a shape is rolled in, read in order.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "puzzle/vocabulary.h"

namespace brevant {

struct ShapeUnfoldSequence {
  std::vector<ShapeMoveDirection> directions;
};

}  // namespace brevant
