// The early campaign holes whose end marker sits on a chosen cell instead of the computed one.
#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace brevant {

// The end marker's local position on campaign hole `hole`, when that hole has a fixed one.
std::optional<Vector3> FixedEndMarker(int hole);

}  // namespace brevant
