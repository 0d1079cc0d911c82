// A TrueType or OpenType font read from a file (one face of a collection): which characters it
// has, its metrics, and the shaping handle text layout uses. Fonts are shared and live for the run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace brevant {

class Font;
using FontRef = std::shared_ptr<const Font>;

class Font {
 public:
  // The font of a file, read once and kept; null (logged) when the file cannot be read or holds
  // no usable face.
  static FontRef Load(const std::filesystem::path& file, int faceIndex = 0);

  // The font texts use when they name none, and the fonts tried, in order, for characters a
  // text's own font lacks (a Japanese word in a Latin label). Set by the localisation.
  static FontRef Default();
  static void SetDefault(FontRef font);
  static const std::vector<FontRef>& Fallbacks();
  static void SetFallbacks(std::vector<FontRef> fonts);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::filesystem::path& file() const { return file_; }
  int faceIndex() const { return faceIndex_; }
  // The whole file, for a rasteriser.
  const std::vector<unsigned char>& bytes() const { return bytes_; }

  bool HasGlyph(char32_t codePoint) const;
  std::uint32_t GlyphIndex(char32_t codePoint) const;  // 0: the missing-glyph box
  int unitsPerEm() const { return unitsPerEm_; }
  // Font units, y up: the ascender above the baseline, the descender below it (negative).
  int ascender() const { return ascender_; }
  int descender() const { return descender_; }
  int lineGap() const { return lineGap_; }

  // The shaping engine's font object (opaque here).
  void* shapingFont() const { return hbFont_; }

 private:
  Font() = default;
  std::filesystem::path file_;
  int faceIndex_ = 0;
  std::vector<unsigned char> bytes_;
  void* hbBlob_ = nullptr;
  void* hbFace_ = nullptr;
  void* hbFont_ = nullptr;
  int unitsPerEm_ = 1000, ascender_ = 0, descender_ = 0, lineGap_ = 0;
};

}  // namespace brevant
