// An authored roll sequence: directions a shape is rolled in, read in order.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Shape;

struct ShapeUnfoldSequence {
  std::vector<ShapeMoveDirection> directions;

  // Rolls `worker` through the directions; par counts the laid faces, path/hpath get their cells.
  void Simulate(Shape* shape, Shape& worker, int& par, std::vector<Vector3>& hpath,
                std::vector<Vector3>& path) const;
};

}  // namespace brevant
