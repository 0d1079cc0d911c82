// Whether a world box can show on a camera: the box's corners in clip space, all beyond one of
// the view volume's planes, mean no pixel of what it holds is drawn.
#pragma once

#include "platform/math/geometry.h"
#include "platform/math/matrix.h"

namespace brevant {

// True when nothing inside `worldBox` can reach the view of the camera whose world-to-clip
// matrix is `clip`. A box cut by a plane counts as seen.
bool OutsideView(const Matrix4x4& clip, const Bounds& worldBox);

}  // namespace brevant
