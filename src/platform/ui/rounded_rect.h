// A rounded rectangle drawn in code as a white texture with smooth edges, for panels and buttons
// (an image tints it with its colour).
#pragma once

#include "platform/ui/texture2d.h"

namespace brevant {

// A picture of `width` x `height` pixels with corners of `radius` pixels; with `border` > 0 only
// a ring of that thickness is filled. The texture holds the corners and one row and column of
// the straight edges between them, drawn in nine slices (a few kilobytes, whatever the size).
Texture2DRef RoundedRectTexture(int width, int height, float radius, float border = 0);

}  // namespace brevant
