// Reading the language fonts file.
#include "ui/text/language_fonts.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {

std::filesystem::path Resolve(const std::string& file) {
  std::filesystem::path p(file);
  if (p.is_absolute()) return p;
  for (const char* dir : {"/usr/share/fonts/truetype", "/usr/share/fonts/opentype"}) {
    std::filesystem::path candidate = std::filesystem::path(dir) / p;
    if (std::filesystem::exists(candidate)) return candidate;
  }
  return p;
}

}  // namespace

std::optional<LanguageFonts> LoadLanguageFonts(const std::filesystem::path& file,
                                               std::string& error) {
  const OutsideFile fontsFile = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!fontsFile.ok()) {
    error = fontsFile.error;
    return std::nullopt;
  }
  nlohmann::json j =
      nlohmann::json::parse(fontsFile.bytes.begin(), fontsFile.bytes.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("default") || !j["default"].is_object() ||
      !j["default"].contains("file")) {
    error = file.string() + " is not a fonts file";
    return std::nullopt;
  }
  LanguageFonts fonts;
  std::vector<FontRef> all;
  auto read = [&](const nlohmann::json& e) {
    FontDetails d;
    d.font = Font::Load(Resolve(e.value("file", "")), e.value("face", 0));
    d.sizeOffset = e.value("sizeOffset", 0);
    if (d.font) all.push_back(d.font);
    return d;
  };
  fonts.defaultFont = read(j["default"]);
  if (!fonts.defaultFont.font) {
    error = "the default font of " + file.string() + " cannot be read";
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
