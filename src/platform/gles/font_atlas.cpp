// Rasterising glyphs by index into the shared atlas.
#include "platform/gles/font_atlas.h"

#include <stb_truetype.h>

#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/ui/font.h"

namespace brevant {

struct GlyphAtlas::Rasteriser {
  std::unordered_map<const Font*, stbtt_fontinfo> fonts;
  const stbtt_fontinfo* Info(const Font& font) {
    auto it = fonts.find(&font);
    if (it != fonts.end()) return &it->second;
    stbtt_fontinfo info{};
    const unsigned char* data = font.bytes().data();
    int offset = stbtt_GetFontOffsetForIndex(data, font.faceIndex());
    if (offset < 0 || !stbtt_InitFont(&info, data, offset)) {
      Log::Error("Font: cannot rasterise " + font.file().string());
      return nullptr;
    }
    return &fonts.emplace(&font, info).first->second;
  }
};

GlyphAtlas::GlyphAtlas(int side) : raster_(std::make_unique<Rasteriser>()), side_(side) {
  texture_ = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  std::vector<unsigned char> zero(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::BeginFrame() {
  if (!full_) return;
  // Everything is rasterised again as it is drawn; the old pixels are simply overwritten.
  slots_.clear();
  penX_ = penY_ = 1;
  rowHeight_ = 0;
  full_ = false;
}

const GlyphSlot* GlyphAtlas::Slot(const Font& font, std::uint32_t glyph, int pixelSize) {
  auto key = std::make_tuple(&font, glyph, pixelSize);
  if (auto it = slots_.find(key); it != slots_.end()) return &it->second;
  if (full_) return nullptr;
  const stbtt_fontinfo* info = raster_->Info(font);
  if (!info) return nullptr;
  float scale = stbtt_ScaleForMappingEmToPixels(info, static_cast<float>(pixelSize));
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(info, static_cast<int>(glyph), scale, scale, &ix0, &iy0, &ix1, &iy1);
  GlyphSlot slot;
  int w = ix1 - ix0, h = iy1 - iy0;
  if (w > 0 && h > 0) {
    if (penX_ + w + 1 > side_) {
      penX_ = 1;
      penY_ += rowHeight_ + 1;
      rowHeight_ = 0;
    }
    if (penY_ + h + 1 > side_ || w + 2 > side_) {
      if (!full_) Log::Warning("Font: the glyph atlas is full; it starts over next frame");
      full_ = true;
      return nullptr;
    }
    std::vector<unsigned char> bitmap(static_cast<size_t>(w) * static_cast<size_t>(h));
    stbtt_MakeGlyphBitmap(info, bitmap.data(), w, h, w, scale, scale, static_cast<int>(glyph));
    glBindTexture(GL_TEXTURE_2D, texture_.get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    float side = static_cast<float>(side_);
    slot = {static_cast<float>(ix0),
            static_cast<float>(-iy1),
            static_cast<float>(ix1),
            static_cast<float>(-iy0),
            static_cast<float>(penX_) / side,
            static_cast<float>(penY_) / side,
            static_cast<float>(penX_ + w) / side,
            static_cast<float>(penY_ + h) / side,
            false};
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
  }
  return &slots_.emplace(key, slot).first->second;
}

}  // namespace brevant
