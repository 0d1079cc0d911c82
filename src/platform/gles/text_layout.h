// The UI pass's texts: each text component's layout, shaped again only when what it shows
// changed, and turned into glyph quads from the atlas.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/ui/text_shaper.h"

namespace brevant {

class GlyphAtlas;
class Text;

struct GlyphQuad {
  Rect screen;  // pixels, origin bottom left
  float s0, t0, s1, t1;
  Color color;
};

class TextLayoutCache {
 public:
  // The quads of a text drawn in `area` at `pixelSize` with `fallback` as the font when the text
  // and the localisation name none.
  std::vector<GlyphQuad> Quads(const Text& text, const Rect& area, float pixelSize,
                               const FontRef& fallback, GlyphAtlas& atlas);
  // Forgets the layouts of texts not drawn since the last call.
  void EndFrame();

 private:
  struct Entry {
    std::string text;
    TextStyle style;
    Rect area;
    ShapedText shaped;
    bool shaped_ = false;  // `shaped` holds the layout of the fields above
    bool used = false;
  };
  std::unordered_map<const Text*, Entry> entries_;
};

}  // namespace brevant
