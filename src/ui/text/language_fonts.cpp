// Reading the language fonts file.
#include "ui/text/language_fonts.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/fonts/font_finder.h"
#include "platform/log.h"

namespace brevant {
namespace {

// Where Debian keeps the fonts of its font packages: the last place looked, for a system whose
// font configuration cannot be read.
constexpr const char* kDebianFontFolders[] = {"/usr/share/fonts/truetype",
                                              "/usr/share/fonts/opentype"};

// The font of an entry: its family writing its language through the font configuration, else
// any installed font that writes the language, else its file in Debian's folders.
std::optional<FoundFont> Resolve(const nlohmann::json& entry, const FontFinder& finder) {
  const std::string family = entry.value("family", ""), lang = entry.value("lang", "");
  if (!family.empty() || !lang.empty())
    if (auto found = finder.Find({family, lang})) return found;
  const std::filesystem::path file(entry.value("file", ""));
  if (file.empty()) return std::nullopt;
  if (file.is_absolute()) return FoundFont{file, entry.value("face", 0)};
  for (const char* dir : kDebianFontFolders) {
    std::filesystem::path candidate = std::filesystem::path(dir) / file;
    if (std::filesystem::exists(candidate)) return FoundFont{candidate, entry.value("face", 0)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<LanguageFonts> LoadLanguageFonts(const std::filesystem::path& file,
                                               std::string& error, const FontFinder& finder) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("default") || !j["default"].contains("file")) {
    error = file.string() + " is not a fonts file";
    return std::nullopt;
  }
  LanguageFonts fonts;
  std::vector<FontRef> all;
  auto read = [&](const nlohmann::json& e) {
    FontDetails d;
    if (std::optional<FoundFont> found = Resolve(e, finder)) {
      d.font = Font::Load(found->file, found->face);
    } else {
      Log::Warning("Fonts: no installed font writes " + e.value("lang", std::string("?")) +
                   " (family " + e.value("family", std::string("?")) + ", nor " +
                   e.value("file", std::string("?")) + ")");
    }
    d.sizeOffset = e.value("sizeOffset", 0);
    if (d.font) all.push_back(d.font);
    return d;
  };
  fonts.defaultFont = read(j["default"]);
  if (!fonts.defaultFont.font) {
    error = "no font is installed that writes the default language of " + file.string() +
            " (the family " + j["default"].value("family", std::string("?")) + ", from " +
            j["default"].value("package", std::string("a font package")) + ")";
    return std::nullopt;
  }
  for (const nlohmann::json& e : j.value("languages", nlohmann::json::array())) {
    auto language = LanguageFromName(e.value("language", ""));
    if (!language) {
      Log::Warning("Fonts: " + file.string() + " names an unknown language " +
                   e.value("language", ""));
      continue;
    }
    FontDetails d = read(e);
    d.language = *language;
    if (d.font) fonts.overrideFonts.push_back(d);
  }
  Font::SetFallbacks(all);
  Font::SetDefault(fonts.defaultFont.font);
  return fonts;
}

FontRef FontForLanguage(const LanguageFonts& fonts, LanguageCode language) {
  FontRef f = fonts.defaultFont.font;
  for (const FontDetails& d : fonts.overrideFonts)
    if (d.language == language) f = d.font;
  return f;
}

}  // namespace brevant
