// A TrueType or OpenType font read from a file (one face of a collection): which characters it
// has, its metrics, and the shaping handle text layout uses. Fonts are shared and live for the run;
// one may be read only when something first asks it for a character or a metric.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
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
  // The font of a file, read when first asked anything (a language's font, or a fallback for
  // the characters the others lack: the several megabytes of a CJK font are read only once a
  // text needs one of its characters). A file that then cannot be read, or holds no usable face,
  // is logged and is a font with no characters.
  static FontRef LoadWhenNeeded(const std::filesystem::path& file, int faceIndex = 0);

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
  // The whole file, for a rasteriser (empty for a font whose file could not be read).
  const std::vector<unsigned char>& bytes() const { return Read().bytes; }

  bool HasGlyph(char32_t codePoint) const;
  std::uint32_t GlyphIndex(char32_t codePoint) const;  // 0: the missing-glyph box
  int unitsPerEm() const { return Read().unitsPerEm; }
  // Font units, y up: the ascender above the baseline, the descender below it (negative).
  int ascender() const { return Read().ascender; }
  int descender() const { return Read().descender; }
  int lineGap() const { return Read().lineGap; }

  // The shaping engine's font object (opaque here); never null.
  void* shapingFont() const { return Read().hbFont; }

 private:
  // What reading the file gives.
  struct Face {
    std::vector<unsigned char> bytes;
    void* hbBlob = nullptr;
    void* hbFace = nullptr;
    void* hbFont = nullptr;
    int unitsPerEm = 1000, ascender = 0, descender = 0, lineGap = 0;
  };
  Font() = default;
  // Reads the file the first time it is called (once, whichever thread asks first).
  const Face& Read() const;
  // False (logged) when the file cannot be read or has no such face.
  static bool ReadFace(const std::filesystem::path& file, int faceIndex, Face& face);

  std::filesystem::path file_;
  int faceIndex_ = 0;
  mutable std::once_flag read_;
  mutable Face face_;
};

}  // namespace brevant
