// Checks an unfold sequence of a shape on open ground: every roll must be open (it never lands on
// the shape's own tiles), the last roll must lay a face, afterwards no roll may be left, and the
// trace must run strictly forward so that consecutive shapes of a hole never cross.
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
  std::vector<Vector3> footprint;  // cells of the bottom's contact points at the drop, in order
  std::vector<Vector3> laidCells;  // cells laid by the rolls, in order (placement not included)
  std::vector<Vector3> lastCells;  // cells laid by the last roll
};

// Drops a copy of `shapeTemplate` with its first contact point on the cell (0, 0) of `scene`'s
// open ground (see open_ground.h; the scene must have one) and rolls it through `sequence`.
//
// Besides the play rules, the trace must move forward (+z): every other footprint cell and every
// tile a roll lays lies at z >= 1, and the last roll lays one row only, the frontmost row of the
// whole trace. A hole drops each shape on a tile of the previous shape's last roll, so under
// these rules every shape covers only cells ahead of everything laid before it.
SequenceCheck CheckSequence(Scene& scene, const Shape& shapeTemplate,
                            const ShapeUnfoldSequence& sequence);

}  // namespace brevant
