// Checks a shape's own unfold sequences on open ground: every roll must be open (it never lands
// on the shape's own tiles), the last roll must lay a face, and afterwards no roll may be left.
#pragma once

#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "puzzle/shape_unfold_sequence.h"

namespace brevant {

class Scene;
class Shape;

struct SequenceCheck {
  bool passed = false;
  std::string problem;             // empty when passed
  std::vector<Vector3> laidCells;  // cells laid by the rolls, in order (placement not included)
  std::vector<Vector3> lastCells;  // cells laid by the last roll
};

// Drops a copy of `shapeTemplate` with its first contact point on the cell (0, 0) of `scene`'s
// open ground (see open_ground.h; the scene must have one) and rolls it through `sequence`.
SequenceCheck CheckSequence(Scene& scene, const Shape& shapeTemplate, const ShapeUnfoldSequence& sequence);

}  // namespace brevant
