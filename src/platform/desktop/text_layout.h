// Places the glyphs of a marked-up text in a screen rectangle: wrapping, alignment, colours.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/ui/graphic.h"

namespace brevant {

class FontAtlas;

struct PlacedGlyph {
  Rect screen;  // pixels, origin bottom left
  float s0, t0, s1, t1;
  Color color;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

// `area` is in pixels with the origin at the bottom left; lines wrap at spaces to fit its width
// (a word longer than the width overflows on its own line) and break at '\n'.
std::vector<PlacedGlyph> LayoutText(std::string_view markedUpText, Color baseColor,
                                    const FontAtlas& atlas, const Rect& area, TextAnchor alignment,
                                    float lineSpacing);

}  // namespace brevant
