// Small icons drawn in code as white shapes on a clear ground (tint them with the image colour):
// a ring, a downward pointer, headphones, a gear, a padlock and a person's head and shoulders.
// Edges are smoothed over about one pixel.
#pragma once

#include "platform/ui/texture2d.h"

namespace brevant {

// A ring filling the square: its inner and outer radii as fractions of half the size.
Texture2DRef RingTexture(int size, float inner, float outer);
// A triangle pointing down, filling the rectangle.
Texture2DRef PointerTexture(int width, int height);
// A headband over two ear cups.
Texture2DRef HeadphonesTexture(int size);
// A cog wheel with eight teeth round a hole.
Texture2DRef GearTexture(int size);
// A padlock: a shackle over a body.
Texture2DRef PadlockTexture(int size);
// A head over shoulders: the picture of a player who has none.
Texture2DRef PersonTexture(int size);

}  // namespace brevant
