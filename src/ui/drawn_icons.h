// Small icons drawn in code as white shapes on a clear ground (tint them with the image colour):
// a ring, a downward pointer, and headphones. Edges are smoothed over about one pixel.
#pragma once

#include "platform/ui/texture2d.h"

namespace brevant {

// A ring filling the square: its inner and outer radii as fractions of half the size.
Texture2DRef RingTexture(int size, float inner, float outer);
// A triangle pointing down, filling the rectangle.
Texture2DRef PointerTexture(int width, int height);
// A headband over two ear cups.
Texture2DRef HeadphonesTexture(int size);

}  // namespace brevant
