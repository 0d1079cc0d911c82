// Shaped texts, kept while they stay the same, to glyph quads.
#include "platform/gles/text_layout.h"

#include <cmath>

#include "platform/gles/font_atlas.h"
#include "platform/ui/graphic.h"

namespace brevant {
namespace {

bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.font == b.font && a.pixelSize == b.pixelSize && a.alignment == b.alignment &&
         a.lineSpacing == b.lineSpacing && a.wrap == b.wrap && a.color == b.color &&
         a.mirrorForRightToLeft == b.mirrorForRightToLeft;
}

}  // namespace

std::vector<GlyphQuad> TextLayoutCache::Quads(const Text& text, const Rect& area, float pixelSize,
                                              const FontRef& fallback, GlyphAtlas& atlas) {
  TextStyle style = StyleOf(text, pixelSize);
  if (!style.font) style.font = Font::Default() ? Font::Default() : fallback;
  Entry& e = entries_[&text];
  if (!(e.shaped_ && e.text == text.text && SameStyle(e.style, style) && SameRect(e.area, area))) {
    e.shaped_ = true;
    e.text = text.text;
    e.style = style;
    e.area = area;
    e.shaped = ShapeText(text.text, style, area);
  }
  e.used = true;
  std::vector<GlyphQuad> quads;
  quads.reserve(e.shaped.glyphs.size());
  int size = static_cast<int>(std::lround(pixelSize));
  for (const ShapedGlyph& g : e.shaped.glyphs) {
    const GlyphSlot* s = atlas.Slot(*g.font, g.glyph, size);
    if (!s || s->blank) continue;
    // Whole pixels for the pen keep glyph edges sharp.
    float x = std::round(g.origin.x), y = std::round(g.origin.y);
    quads.push_back({{x + s->x0, y + s->y0, s->x1 - s->x0, s->y1 - s->y0},
                     s->s0,
                     s->t0,
                     s->s1,
                     s->t1,
                     g.color});
  }
  return quads;
}

void TextLayoutCache::EndFrame() {
  std::erase_if(entries_, [](auto& e) { return !e.second.used; });
  for (auto& [t, e] : entries_) e.used = false;
}

}  // namespace brevant
