// Dropping a palette shape on the board without a finger: the drop spots a drag is offered and
// the release over one of them, for terminal play, tools and tests.
#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace brevant {

class LM;
class Shape;

// The start tile before the hole's first move, then the tiles the current shape laid last.
std::vector<Vector3> OfferedDropSpots(const LM& lm);
// Puts `s` where a drag released over `spot` puts it and makes it the current shape; false, with
// nothing changed, when the shape does not fit there.
bool DropOnSpot(LM& lm, Shape& s, Vector3 spot);

}  // namespace brevant
