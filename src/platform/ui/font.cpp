// Reading fonts with HarfBuzz: faces, character coverage and metrics.
#include "platform/ui/font.h"

#include <hb.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/log.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {

// Loads font faces through HarfBuzz and shares them across the program. One registry holds the
// loaded faces, the default font and the fallback list, with a mutex guarding loads and changes.
// Load returns the kept face or reads the file, builds the HarfBuzz blob, face and font in that
// order, and stores the result. The registry holds a reference to each loaded face, so a face
// stays alive after its users drop it. Glyph lookups go straight to the face's HarfBuzz font.
struct Registry {
  std::mutex mutex;
  std::map<std::pair<std::string, int>, FontRef> loaded;
  FontRef defaultFont;
  std::vector<FontRef> fallbacks;
};

Registry& Fonts() {
  static Registry r;
  return r;
}

hb_font_t* Hb(void* p) { return static_cast<hb_font_t*>(p); }

}  // namespace

bool Font::ReadFace(const std::filesystem::path& file, int faceIndex, Face& face) {
  // In one read: a font with the CJK characters is several megabytes.
  OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Font);
  if (!read.ok()) {
    Log::Error("Font: " + read.error);
    return false;
  }
  face.bytes = std::move(read.bytes);
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face.bytes.data()),
                                   static_cast<unsigned>(face.bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  unsigned faces = hb_face_count(blob);
  if (faces == 0 || static_cast<unsigned>(faceIndex) >= faces) {
    hb_blob_destroy(blob);
    face.bytes.clear();
    Log::Error("Font: no face " + std::to_string(faceIndex) + " in " + file.string());
    return false;
  }
  hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
  hb_font_t* hb = hb_font_create(hbFace);
  face.hbBlob = blob;
  face.hbFace = hbFace;
  face.hbFont = hb;
  face.unitsPerEm = static_cast<int>(hb_face_get_upem(hbFace));
  // Positions come back in font units; layout scales them to pixels.
  hb_font_set_scale(hb, face.unitsPerEm, face.unitsPerEm);
  hb_font_extents_t extents{};
  hb_font_get_h_extents(hb, &extents);
  face.ascender = extents.ascender;
  face.descender = extents.descender;
  face.lineGap = extents.line_gap;
  return true;
}

const Font::Face& Font::Read() const {
  std::call_once(read_, [this] {
    // A font that cannot be read shapes as HarfBuzz's empty font: every character missing.
    if (!ReadFace(file_, faceIndex_, face_)) face_.hbFont = hb_font_get_empty();
  });
  return face_;
}

FontRef Font::Load(const std::filesystem::path& file, int faceIndex) {
  FontRef font = LoadWhenNeeded(file, faceIndex);
  return font && font->bytes().empty() ? nullptr : font;
}

FontRef Font::LoadWhenNeeded(const std::filesystem::path& file, int faceIndex) {
  Registry& r = Fonts();
  std::lock_guard lock(r.mutex);
  auto key = std::make_pair(file.string(), faceIndex);
  if (auto it = r.loaded.find(key); it != r.loaded.end()) return it->second;
  std::shared_ptr<Font> font(new Font());
  font->file_ = file;
  font->faceIndex_ = faceIndex;
  r.loaded[key] = font;
  return font;
}

Font::~Font() {
  // The empty font is HarfBuzz's own; destroying it does nothing.
  hb_font_destroy(Hb(face_.hbFont));
  hb_face_destroy(static_cast<hb_face_t*>(face_.hbFace));
  hb_blob_destroy(static_cast<hb_blob_t*>(face_.hbBlob));
}

FontRef Font::Default() {
  std::lock_guard lock(Fonts().mutex);
  return Fonts().defaultFont;
}

void Font::SetDefault(FontRef font) {
  std::lock_guard lock(Fonts().mutex);
  Fonts().defaultFont = std::move(font);
}

const std::vector<FontRef>& Font::Fallbacks() { return Fonts().fallbacks; }

void Font::SetFallbacks(std::vector<FontRef> fonts) {
  std::lock_guard lock(Fonts().mutex);
  // Null entries are dropped, so code walking the fallbacks meets only real fonts.
  std::erase(fonts, nullptr);
  Fonts().fallbacks = std::move(fonts);
}

std::uint32_t Font::GlyphIndex(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  if (!hb_font_get_nominal_glyph(Hb(Read().hbFont), codePoint, &glyph)) return 0;
  return glyph;
}

bool Font::HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

}  // namespace brevant
