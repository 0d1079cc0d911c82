// Text layout: colour runs, greedy line wrapping and the nine alignments.
#include "platform/desktop/text_layout.h"

#include "platform/desktop/font_atlas.h"
#include "platform/ui/rich_text.h"

namespace brevant {
namespace {

struct Char {
  std::uint32_t code;
  Color color;
};

float Advance(const FontAtlas& atlas, std::uint32_t code) {
  const GlyphInfo* g = atlas.Glyph(code);
  return g ? g->advance : 0;
}

// Lines as index ranges into `chars`, wrapped to `maxWidth`.
std::vector<std::pair<size_t, size_t>> BreakLines(const std::vector<Char>& chars,
                                                  const FontAtlas& atlas, float maxWidth) {
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0, lastSpace = SIZE_MAX;
  float width = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    std::uint32_t c = chars[i].code;
    if (c == '\n') {
      lines.emplace_back(start, i);
      start = i + 1;
      width = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    if (c == ' ') lastSpace = i;
    width += Advance(atlas, c);
    if (width > maxWidth && c != ' ' && lastSpace != SIZE_MAX && lastSpace > start) {
      lines.emplace_back(start, lastSpace);
      start = lastSpace + 1;
      lastSpace = SIZE_MAX;
      width = 0;
      for (size_t j = start; j <= i; ++j) width += Advance(atlas, chars[j].code);
    }
  }
  lines.emplace_back(start, chars.size());
  return lines;
}

}  // namespace

std::vector<std::uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<std::uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::uint32_t cp = extra == 0 ? b : (b & (0x3Fu >> extra));
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3Fu);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? static_cast<size_t>(extra) + 1 : 1;
  }
  return out;
}

std::vector<PlacedGlyph> LayoutText(std::string_view markedUpText, Color baseColor,
                                    const FontAtlas& atlas, const Rect& area, TextAnchor alignment,
                                    float lineSpacing) {
  std::vector<Char> chars;
  for (const TextRun& run : ParseRichText(markedUpText, baseColor))
    for (std::uint32_t code : DecodeUtf8(run.text)) chars.push_back({code, run.color});

  auto lines = BreakLines(chars, atlas, area.width);
  float lineHeight = atlas.LineHeight() * lineSpacing;
  float total = lineHeight * static_cast<float>(lines.size());
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  float top = row == 0   ? area.y + area.height
              : row == 1 ? area.y + area.height * 0.5f + total * 0.5f
                         : area.y + total;

  std::vector<PlacedGlyph> placed;
  for (size_t li = 0; li < lines.size(); ++li) {
    auto [from, to] = lines[li];
    while (to > from && chars[to - 1].code == ' ') --to;  // trailing spaces do not shift alignment
    float width = 0;
    for (size_t i = from; i < to; ++i) width += Advance(atlas, chars[i].code);
    float x = column == 0 ? area.x : column == 1 ? area.x + (area.width - width) * 0.5f
                                                 : area.x + area.width - width;
    float baseline = top - atlas.ascent - lineHeight * static_cast<float>(li);
    for (size_t i = from; i < to; ++i) {
      const GlyphInfo* g = atlas.Glyph(chars[i].code);
      if (!g) continue;
      if (g->x1 > g->x0 && g->y1 > g->y0)
        placed.push_back({{x + g->x0, baseline - g->y1, g->x1 - g->x0, g->y1 - g->y0},
                          g->s0, g->t0, g->s1, g->t1, chars[i].color});
      x += g->advance;
    }
  }
  return placed;
}

}  // namespace brevant
