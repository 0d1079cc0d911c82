// Dropping a palette shape on the board without a finger: the drop spots a drag is offered and
// the release over one of them, for terminal play, tools and tests.
#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace brevant {

class Hole;
class Board;
class Shape;

// The start tile before the hole's first move, then the tiles the current shape laid last.
std::vector<Vector3> OfferedDropSpots(const Board& board);
// The same rule for a hole played without the board's move record: the start tile while
// nothing has been dropped (`current` none), then the tiles `current` laid last.
std::vector<Vector3> OfferedDropSpots(const Hole& hole, const Shape* current);

// One way a drag released over a spot can put a shape down: the finger picks which contact point
// of the shape's bottom sits on the spot.
struct DropPlacement {
  int contact = 0;   // index into the bottom side's contact points
  Vector3 position;  // where the shape's origin stands
};
// Every placement a drag can give `s` over `spot`, in contact order; a contact whose other
// contact points would not all stand on free ground is left out. Judged at full size and upright,
// as the dragged shape is; `s` is left as it was.
std::vector<DropPlacement> DropPlacements(Shape& s, Vector3 spot);

// The board cells `s`'s bottom covers with its origin standing over `origin`, as an upright
// shape at full size lands (whatever its size now): one a contact point; the cell under the origin
// for a shape whose bottom has none.
std::vector<Vector3> FootprintCells(Shape& s, Vector3 origin);

// Puts `s` where a drag released over `spot` with the finger on contact point `contact` puts it
// and makes it the current shape; false, with nothing changed, when the shape does not fit there.
bool DropOnSpot(Board& board, Shape& s, Vector3 spot, int contact = 0);

}  // namespace brevant
