// Lays out a marked-up UI text in a rectangle: bidirectional order (FriBidi), shaping with joins
// and marks (HarfBuzz), font fallback per character, line wrapping at spaces and between CJK
// characters, and the nine alignments. The result is a list of glyphs on their baselines.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/vector.h"
#include "platform/ui/font.h"
#include "platform/ui/graphic.h"

namespace brevant {

struct TextStyle {
  FontRef font;          // null: Font::Default()
  float pixelSize = 24;  // the em square in pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;  // wrap lines at the area's width; otherwise only '\n' breaks
  bool mirrorForRightToLeft =
      false;  // left and right alignment swap when the text runs right to left
  Color color = Color::White();
};

struct ShapedGlyph {
  const Font* font = nullptr;
  std::uint32_t glyph = 0;
  Vector2 origin;  // the pen on the baseline, in the area's units (origin bottom left)
  Color color;
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;  // left to right on each line, lines top down
  Rect bounds;                      // the lines' advance widths by their heights, as placed
  int lineCount = 0;
  bool overflows = false;      // a line is wider than the area, or the lines are taller
  bool missingGlyphs = false;  // a character no font has (drawn as a box)
  bool rightToLeft = false;    // the first paragraph runs right to left
};

// Empty when no font is available.
ShapedText ShapeText(std::string_view markedUpText, const TextStyle& style, const Rect& area);

// A text component's settings at a size in pixels (its canvas units times the canvas scale).
TextStyle StyleOf(const Text& text, float pixelSize);

}  // namespace brevant
