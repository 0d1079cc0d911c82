// Fixed end markers of the first campaign holes: they frame the introduction of the game.
#include "generation/fixed_end_markers.h"

namespace brevant {

std::optional<Vector3> FixedEndMarker(int hole) {
  switch (hole) {
    case 2:
      return Vector3{3, 0, 5};
    case 3:
      return Vector3{8, 0, 6};
    case 4:
      return Vector3{9, 0, 7};
    case 7:
      return Vector3{8, 0, 14};
    case 9:
      return Vector3{3, 0, 11};
    default:
      return std::nullopt;
  }
}

}  // namespace brevant
