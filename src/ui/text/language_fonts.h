// The fonts of each language, read from content/fonts.json: the default font, the languages
// that need another one, and every one of them as a fallback for characters a font lacks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/text/lm_localization.h"

namespace brevant {

struct LanguageFonts {
  FontDetails defaultFont;
  std::vector<FontDetails> overrideFonts;
};

// Null (logged) when the file cannot be read or its default font cannot be loaded; otherwise
// the fallbacks are set (Font::SetFallbacks) and the default font is the UI's default.
std::optional<LanguageFonts> LoadLanguageFonts(const std::filesystem::path& file,
                                               std::string& error);

// The font a language reads in: its override, else the default.
FontRef FontForLanguage(const LanguageFonts& fonts, LanguageCode language);

}  // namespace brevant
