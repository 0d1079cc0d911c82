// Scene-wide lighting the renderer reads for every camera.
#pragma once

#include "platform/math/color.h"

namespace brevant {

struct RenderSettings {
  // The light on faces turned away from the sun; a face looking straight up always shows its
  // material's own colour, so this tints the shading of the sides.
  Color ambientLight{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace brevant
