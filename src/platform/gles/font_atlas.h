// One glyph atlas texture for every font and size: glyphs (by glyph index, as shaping gives them)
// are rasterised with stb_truetype the first time they are drawn and packed in shelves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "platform/gles/gl_handles.h"

namespace brevant {

class Font;

// A glyph's bitmap box relative to the pen on the baseline (pixels, y up) and its atlas corners
// (t0 the top row).
struct GlyphSlot {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
  bool blank = true;  // nothing to draw (a space)
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int side = 1024);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Null when the atlas filled up this frame; it starts over at the next BeginFrame.
  const GlyphSlot* Slot(const Font& font, std::uint32_t glyph, int pixelSize);
  GLuint texture() const { return texture_.get(); }
  void BeginFrame();

 private:
  struct Rasteriser;
  std::unique_ptr<Rasteriser> raster_;
  std::map<std::tuple<const Font*, std::uint32_t, int>, GlyphSlot> slots_;
  GlTexture texture_;
  int side_;
  int penX_ = 1, penY_ = 1, rowHeight_ = 0;
  bool full_ = false;
};

}  // namespace brevant
