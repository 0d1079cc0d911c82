// A TrueType font baked into one-channel glyph atlases, one atlas per pixel size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/gl_handles.h"

namespace brevant {

// One glyph: its box relative to the pen on the baseline (y grows downwards, as font tools
// measure) and its place in the atlas.
struct GlyphInfo {
  float x0, y0, x1, y1;
  float s0, t0, s1, t1;
  float advance;
};

class FontAtlas {
 public:
  float ascent = 0, descent = 0, lineGap = 0;  // pixels; descent is negative
  int width = 0, height = 0;
  GlTexture texture;

  // The glyph for a code point, or the one for '?' when the font lacks it.
  const GlyphInfo* Glyph(std::uint32_t codePoint) const;
  float LineHeight() const { return ascent - descent + lineGap; }

 private:
  friend class FontLibrary;
  std::unordered_map<std::uint32_t, GlyphInfo> glyphs_;
};

class FontLibrary {
 public:
  // Reads a font file; empty (and logged) when it cannot be read or is not a TrueType font.
  static std::unique_ptr<FontLibrary> Load(const std::filesystem::path& file);
  FontLibrary();
  ~FontLibrary();

  // The atlas for a font size in pixels (its em square), baked on first use.
  const FontAtlas& AtlasFor(int pixelSize);

 private:
  struct FontData;
  std::unique_ptr<FontData> font_;
  std::map<int, FontAtlas> atlases_;
};

}  // namespace brevant
