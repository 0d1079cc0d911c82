// Text layout: paragraphs, bidi levels, font runs, shaping, greedy wrapping and placement.
#include "platform/ui/text_shaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <optional>

#include "platform/ui/rich_text.h"
#include "platform/ui/utf8.h"

namespace brevant {
namespace {

// Turns marked-up text into positioned, coloured glyphs inside an area. ShapeText builds the font
// chain and Layout::Run splits the text at newlines; a paragraph then gets bidi levels, a font per
// character, measured advances, line breaks and shaped lines, in that order, as the later steps
// read what the earlier ones stored. Up to the line breaks, positions are indices in logical
// order; ShapeLine turns them into visual order. Text is shaped twice, once over the paragraph for
// widths and again per line for the glyphs. Lines gather in `lines_`, and Place sets them against
// the area once their number is known.
struct Char {
  char32_t code;
  Color color;
};

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0 || c == 0x202F;
}

// A no-break space (as French puts before "!" or inside "12 h") keeps its neighbours on one line.
bool IsBreakingSpace(char32_t c) { return IsSpace(c) && c != 0xA0 && c != 0x202F; }

// Characters a font needs no glyph for: controls, joiners and direction marks.
bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// Scripts written without spaces between words: a line may break between any two of these.
bool IsWideScript(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that must not begin a line.
bool NoBreakBefore(char32_t c) {
  static constexpr char32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F,
                                          0xFF09, 0x300D, 0x300F, 0x3009, 0x300B, 0x30FC,
                                          0xFF1A, 0xFF1B, '!',    '?',    '.',    ',',
                                          ':',    ';',    ')',    0x061F, 0x060C};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

// The first font of the chain that has the character.
const Font* FontFor(char32_t c, const std::vector<const Font*>& chain) {
  for (const Font* f : chain)
    if (f->HasGlyph(c)) return f;
  return nullptr;
}

struct ShapedRun {
  std::vector<hb_glyph_info_t> infos;
  std::vector<hb_glyph_position_t> positions;
};

// Shapes chars [from, to) of a paragraph with the rest of it as context, so joins at the edges
// are right.
ShapedRun Shape(const std::u32string& para, size_t from, size_t to, const Font& font, bool rtl) {
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(para.data()),
                      static_cast<int>(para.size()), static_cast<unsigned>(from),
                      static_cast<int>(to - from));
  hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_guess_segment_properties(buf);
  hb_shape(static_cast<hb_font_t*>(font.shapingFont()), buf, nullptr, 0);
  unsigned n = 0;
  hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
  hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &n);
  ShapedRun r{{info, info + n}, {pos, pos + n}};
  hb_buffer_destroy(buf);
  return r;
}

struct Paragraph {
  std::u32string text;
  std::vector<Color> colors;
  std::vector<FriBidiCharType> types;
  std::vector<FriBidiLevel> levels;
  // Neutral, so FriBidi takes the direction from the first strong character and writes the result
  // back here.
  FriBidiParType direction = FRIBIDI_PAR_ON;
  std::vector<const Font*> fonts;  // per char
  // A cluster's whole advance sits on one character: a 10 pixel "fi" ligature gives f 10 and i 0.
  std::vector<float> advance;      // per char, in pixels
};

// A stretch of a line with one level and one font.
struct Segment {
  size_t from, to;
  int visualStart;
};

class Layout {
 public:
  Layout(const TextStyle& style, const Rect& area, std::vector<const Font*> chain)
      : style_(style),
        area_(area),
        chain_(std::move(chain)),
        scale_(style.pixelSize / static_cast<float>(chain_.front()->unitsPerEm())) {}

  ShapedText Run(std::string_view markedUp) {
    std::vector<Char> chars;
    for (const TextRun& run : ParseRichText(markedUp, style_.color))
      for (char32_t c : DecodeUtf8(run.text)) chars.push_back({c, run.color});
    size_t start = 0;
    bool first = true;
    // Runs one past the last character to close the final paragraph. An a, a newline and a b give
    // [0, 1) and [2, 3), and an empty text still gives one empty paragraph.
    for (size_t i = 0; i <= chars.size(); ++i) {
      if (i == chars.size() || chars[i].code == '\n') {
        AddParagraph(chars, start, i, first);
        first = false;
        start = i + 1;
      }
    }
    Place();
    return std::move(out_);
  }

 private:
  struct Line {
    std::vector<ShapedGlyph> glyphs;  // x from 0
    float width = 0;
  };

  void AddParagraph(const std::vector<Char>& chars, size_t from, size_t to, bool first) {
    Paragraph p;
    for (size_t i = from; i < to; ++i) {
      p.text.push_back(chars[i].code);
      p.colors.push_back(chars[i].color);
    }
    const auto n = static_cast<FriBidiStrIndex>(p.text.size());
    p.types.resize(p.text.size());
    p.levels.assign(p.text.size(), 0);
    if (n > 0) {
      auto* str = reinterpret_cast<const FriBidiChar*>(p.text.data());
      std::vector<FriBidiBracketType> brackets(p.text.size());
      fribidi_get_bidi_types(str, n, p.types.data());
      fribidi_get_bracket_types(str, n, p.types.data(), brackets.data());
      if (!fribidi_get_par_embedding_levels_ex(p.types.data(), brackets.data(), n, &p.direction,
                                               p.levels.data()))
        std::fill(p.levels.begin(), p.levels.end(), FriBidiLevel{0});
    }
    if (first) out_.rightToLeft = FRIBIDI_IS_RTL(p.direction);
    AssignFonts(p);
    MeasureChars(p);
    for (auto [a, b] : BreakLines(p)) lines_.push_back(ShapeLine(p, a, b));
  }

  void AssignFonts(Paragraph& p) {
    p.fonts.assign(p.text.size(), nullptr);
    const Font* last = chain_.front();
    for (size_t i = 0; i < p.text.size(); ++i) {
      char32_t c = p.text[i];
      if (IsSpace(c) || IsInvisible(c)) continue;  // takes a neighbour's font below
      const Font* f = FontFor(c, chain_);
      if (!f) {
        out_.missingGlyphs = true;
        f = chain_.front();
      }
      p.fonts[i] = last = f;
    }
    // Spaces join the run before them (or after them at the start), so they do not split runs.
    const Font* next = nullptr;
    // Going backwards leaves `next` at the first font chosen in the paragraph, which a leading
    // space takes.
    for (size_t i = p.text.size(); i-- > 0;) {
      if (p.fonts[i]) next = p.fonts[i];
      else if (next && i == 0) p.fonts[i] = next;
    }
    last = nullptr;
    for (size_t i = 0; i < p.text.size(); ++i) {
      if (p.fonts[i]) last = p.fonts[i];
      else p.fonts[i] = last ? last : (next ? next : chain_.front());
    }
  }

  // Runs of one level and one font over [from, to).
  std::vector<std::pair<size_t, size_t>> Runs(const Paragraph& p, size_t from, size_t to) const {
    std::vector<std::pair<size_t, size_t>> runs;
    size_t s = from;
    // The test for `to` comes first, so nothing past the end is read. Colour does not split a run,
    // so ligatures and joins survive a colour change.
    for (size_t i = from + 1; i <= to; ++i)
      if (i == to || p.levels[i] != p.levels[s] || p.fonts[i] != p.fonts[s]) {
        runs.emplace_back(s, i);
        s = i;
      }
    return runs;
  }

  void MeasureChars(Paragraph& p) {
    p.advance.assign(p.text.size(), 0);
    for (auto [a, b] : Runs(p, 0, p.text.size())) {
      ShapedRun r = Shape(p.text, a, b, *p.fonts[a], FRIBIDI_LEVEL_IS_RTL(p.levels[a]));
      for (size_t g = 0; g < r.infos.size(); ++g)
        if (r.infos[g].cluster < p.advance.size())
          p.advance[r.infos[g].cluster] +=
              static_cast<float>(r.positions[g].x_advance) * Scale(*p.fonts[a]);
    }
  }

  // Goes by the font's own em: at 32 pixels, an advance of 1024 in a 2048-unit font and one of 500
  // in a 1000-unit font both give 16.
  float Scale(const Font& f) const { return style_.pixelSize / static_cast<float>(f.unitsPerEm()); }

  bool CanBreakBefore(const Paragraph& p, size_t i) const {
    if (i == 0 || NoBreakBefore(p.text[i])) return false;
    if (IsBreakingSpace(p.text[i - 1])) return true;
    return IsWideScript(p.text[i]) || IsWideScript(p.text[i - 1]);
  }

  // Greedy lines in logical order: each line as long as fits, broken at the last opportunity.
  std::vector<std::pair<size_t, size_t>> BreakLines(const Paragraph& p) const {
    std::vector<std::pair<size_t, size_t>> lines;
    const size_t n = p.text.size();
    size_t start = 0;
    // The second test gives an empty paragraph its one empty line.
    while (start < n || lines.empty()) {
      if (!style_.wrap || n == 0) {
        lines.emplace_back(start, n);
        break;
      }
      float width = 0;
      std::optional<size_t> lastBreak;
      size_t i = start;
      for (; i < n; ++i) {
        // Noted before the width test, so the character that overflows can itself open the next
        // line. With 10 pixels per character and 40 to fill, "ab cd" overflows at d and breaks
        // before c.
        if (i > start && CanBreakBefore(p, i)) lastBreak = i;
        width += p.advance[i];
        // Spaces may hang past the edge; anything else that does not fit moves down.
        if (width > area_.width + 0.01f && !IsSpace(p.text[i]) && lastBreak) break;
      }
      // The loop ends early only with a break found, so the dereference holds; that break lies
      // after `start`, so the outer loop moves on. A word too long for the line overflows up to
      // the next opportunity.
      size_t end = i < n ? *lastBreak : n;
      lines.emplace_back(start, end);
      start = end;
      while (start < n && IsSpace(p.text[start])) ++start;  // spaces at a wrap vanish
    }
    return lines;
  }

  Line ShapeLine(const Paragraph& p, size_t from, size_t to) {
    size_t end = to;
    while (end > from && IsSpace(p.text[end - 1])) --end;  // trailing spaces do not count
    Line line;
    if (end == from) return line;
    // Visual order of the line's stretches.
    std::vector<FriBidiLevel> levels = p.levels;
    std::vector<FriBidiStrIndex> map(p.text.size());
    for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
    FriBidiParType dir = p.direction;
    if (!fribidi_reorder_line(0, p.types.data(), static_cast<FriBidiStrIndex>(end - from),
                              static_cast<FriBidiStrIndex>(from), dir, levels.data(), nullptr,
                              map.data()))
      return line;
    std::vector<int> visualOf(p.text.size(), 0);
    for (size_t v = from; v < end; ++v) visualOf[static_cast<size_t>(map[v])] = static_cast<int>(v);
    std::vector<Segment> segments;
    for (auto [a, b] : Runs(p, from, end)) {
      int first = visualOf[a];
      for (size_t i = a; i < b; ++i) first = std::min(first, visualOf[i]);
      segments.push_back({a, b, first});
    }
    std::sort(segments.begin(), segments.end(),
              [](const Segment& x, const Segment& y) { return x.visualStart < y.visualStart; });
    float x = 0;
    for (const Segment& s : segments) {
      const Font& font = *p.fonts[s.from];
      ShapedRun r = Shape(p.text, s.from, s.to, font, FRIBIDI_LEVEL_IS_RTL(p.levels[s.from]));
      float k = Scale(font);
      for (size_t g = 0; g < r.infos.size(); ++g) {
        size_t cluster = std::min<size_t>(r.infos[g].cluster, p.text.size() - 1);
        line.glyphs.push_back({&font,
                               r.infos[g].codepoint,
                               {x + static_cast<float>(r.positions[g].x_offset) * k,
                                static_cast<float>(r.positions[g].y_offset) * k},
                               p.colors[cluster]});
        x += static_cast<float>(r.positions[g].x_advance) * k;
      }
    }
    line.width = x;
    return line;
  }

  void Place() {
    const Font& primary = *chain_.front();
    float ascent = static_cast<float>(primary.ascender()) * scale_;
    float lineHeight =
        static_cast<float>(primary.ascender() - primary.descender() + primary.lineGap()) * scale_ *
        style_.lineSpacing;
    float total = lineHeight * static_cast<float>(lines_.size());
    int column = static_cast<int>(style_.alignment) % 3,
        row = static_cast<int>(style_.alignment) / 3;
    if (style_.mirrorForRightToLeft && out_.rightToLeft) column = 2 - column;
    float top = row == 0   ? area_.y + area_.height
                : row == 1 ? area_.y + area_.height * 0.5f + total * 0.5f
                           : area_.y + total;
    float widest = 0;
    for (size_t li = 0; li < lines_.size(); ++li) {
      const Line& line = lines_[li];
      widest = std::max(widest, line.width);
      float x = column == 0   ? area_.x
                : column == 1 ? area_.x + (area_.width - line.width) * 0.5f
                              : area_.x + area_.width - line.width;
      float baseline = top - ascent - lineHeight * static_cast<float>(li);
      for (ShapedGlyph g : line.glyphs) {
        g.origin = {x + g.origin.x, baseline + g.origin.y};
        out_.glyphs.push_back(g);
      }
    }
    float left = column == 0   ? area_.x
                 : column == 1 ? area_.x + (area_.width - widest) * 0.5f
                               : area_.xMax() - widest;
    out_.bounds = {left, top - total, widest, total};
    out_.lineCount = static_cast<int>(lines_.size());
    out_.overflows = widest > area_.width + 0.5f || total > area_.height + 0.5f;
  }

  TextStyle style_;
  Rect area_;
  std::vector<const Font*> chain_;
  float scale_;
  std::vector<Line> lines_;
  ShapedText out_;
};

}  // namespace

TextStyle StyleOf(const Text& text, float pixelSize) {
  TextStyle s;
  s.font = text.font;
  s.pixelSize = pixelSize;
  s.alignment = text.alignment;
  s.lineSpacing = text.lineSpacing;
  s.wrap = text.wrap;
  s.mirrorForRightToLeft = text.mirrorForRightToLeft;
  s.color = text.color * text.tint;
  return s;
}

ShapedText ShapeText(std::string_view markedUpText, const TextStyle& style, const Rect& area) {
  std::vector<const Font*> chain;
  FontRef primary = style.font ? style.font : Font::Default();
  if (primary) chain.push_back(primary.get());
  for (const FontRef& f : Font::Fallbacks())
    if (f && std::find(chain.begin(), chain.end(), f.get()) == chain.end())
      chain.push_back(f.get());
  if (chain.empty() || style.pixelSize <= 0) return {};
  return Layout(style, area, std::move(chain)).Run(markedUpText);
}

}  // namespace brevant
