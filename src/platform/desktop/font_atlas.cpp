// Glyph atlas baking with stb_truetype's packer: Latin text and common punctuation.
#include "platform/desktop/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/log.h"

namespace brevant {
namespace {

struct CodeRange {
  int first, count;
};
// Printable ASCII, Latin-1, dashes, quotes, bullet and ellipsis, and the euro sign.
constexpr CodeRange kRanges[] = {{32, 95}, {160, 96}, {0x2013, 20}, {0x20AC, 1}};

}  // namespace

struct FontLibrary::FontData {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
};

FontLibrary::FontLibrary() : font_(std::make_unique<FontData>()) {}
FontLibrary::~FontLibrary() = default;

std::unique_ptr<FontLibrary> FontLibrary::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    Log::Error("Font: cannot read " + file.string());
    return nullptr;
  }
  auto lib = std::make_unique<FontLibrary>();
  // In one read: the font is most of a megabyte, and read a character at a time it held up
  // the start.
  const std::streamsize size = in.tellg();
  lib->font_->bytes.resize(static_cast<size_t>(std::max<std::streamsize>(size, 0)));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(lib->font_->bytes.data()), size);
  const unsigned char* data = lib->font_->bytes.data();
  int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (lib->font_->bytes.size() < 12 || offset < 0 || !stbtt_InitFont(&lib->font_->info, data, offset)) {
    Log::Error("Font: not a TrueType font: " + file.string());
    return nullptr;
  }
  return lib;
}

const FontAtlas& FontLibrary::AtlasFor(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto found = atlases_.find(pixelSize);
  if (found != atlases_.end()) return found->second;
  FontAtlas& atlas = atlases_[pixelSize];

  constexpr size_t kRangeCount = std::size(kRanges);
  std::vector<std::vector<stbtt_packedchar>> chars(kRangeCount);
  std::vector<stbtt_pack_range> ranges(kRangeCount);
  for (size_t i = 0; i < kRangeCount; ++i) {
    chars[i].resize(static_cast<size_t>(kRanges[i].count));
    ranges[i] = {};
    ranges[i].font_size = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
    ranges[i].first_unicode_codepoint_in_range = kRanges[i].first;
    ranges[i].num_chars = kRanges[i].count;
    ranges[i].chardata_for_range = chars[i].data();
  }
  std::vector<unsigned char> bitmap;
  int side = 128;
  for (bool packed = false; !packed && side <= 4096; side *= 2) {
    bitmap.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    stbtt_pack_context pc;
    if (!stbtt_PackBegin(&pc, bitmap.data(), side, side, 0, 1, nullptr)) break;
    packed = stbtt_PackFontRanges(&pc, font_->bytes.data(), 0, ranges.data(),
                                  static_cast<int>(kRangeCount)) != 0;
    stbtt_PackEnd(&pc);
    if (packed) {
      atlas.width = atlas.height = side;
      break;
    }
  }
  if (atlas.width == 0) {
    Log::Error("Font: glyphs of size " + std::to_string(pixelSize) + " do not fit an atlas");
    return atlas;
  }

  float scale = stbtt_ScaleForMappingEmToPixels(&font_->info, static_cast<float>(pixelSize));
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
  atlas.ascent = static_cast<float>(ascent) * scale;
  atlas.descent = static_cast<float>(descent) * scale;
  atlas.lineGap = static_cast<float>(gap) * scale;
  for (size_t r = 0; r < kRangeCount; ++r) {
    for (int i = 0; i < kRanges[r].count; ++i) {
      float x = 0, y = 0;
      stbtt_aligned_quad q;
      stbtt_GetPackedQuad(chars[r].data(), atlas.width, atlas.height, i, &x, &y, &q, 0);
      auto cp = static_cast<std::uint32_t>(kRanges[r].first + i);
      atlas.glyphs_[cp] = {q.x0, q.y0, q.x1, q.y1, q.s0, q.t0, q.s1, q.t1, x};
    }
  }

  atlas.texture = MakeTexture();
  glBindTexture(GL_TEXTURE_2D, atlas.texture.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               bitmap.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return atlas;
}

const GlyphInfo* FontAtlas::Glyph(std::uint32_t codePoint) const {
  auto it = glyphs_.find(codePoint);
  if (it != glyphs_.end()) return &it->second;
  it = glyphs_.find('?');
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace brevant
