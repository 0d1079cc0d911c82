// The fonts of each language, read from content/fonts.json: the default font, the languages
// that need another one, and every one of them as a fallback for characters a font lacks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts/font_finder.h"
#include "ui/text/lm_localization.h"

namespace brevant {

struct LanguageFonts {
  FontDetails defaultFont;
  std::vector<FontDetails> overrideFonts;
};

// Each entry names a family and the language it must write ("lang"), looked up in the system's
// font configuration, and a file in Debian's font folders as the last resort. Null (logged) when
// the file cannot be read or no default font is found; otherwise the fallbacks are set
// (Font::SetFallbacks) and the default font is the UI's default. `damaged`, when given, says
// whether the failure was the file's own (missing, refused or not a fonts file) rather than a
// font missing from the system.
std::optional<LanguageFonts> LoadLanguageFonts(const std::filesystem::path& file,
                                               std::string& error,
                                               const FontFinder& finder = FontFinder::System(),
                                               bool* damaged = nullptr);

// The font a language reads in: its override, else the default.
FontRef FontForLanguage(const LanguageFonts& fonts, LanguageCode language);

}  // namespace brevant
