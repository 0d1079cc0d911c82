// Reading the language fonts file.
#include "ui/text/language_fonts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/fonts/font_finder.h"
#include "platform/log.h"
#include "platform/outside_file.h"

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

// True when each entry is an object whose fields, where present, have the types read below: a
// damaged file is refused, not thrown over.
bool WellTyped(const nlohmann::json& j) {
  auto entryOk = [](const nlohmann::json& e) {
    if (!e.is_object()) return false;
    for (const char* key : {"lang", "family", "file", "package", "language"})
      if (e.contains(key) && !e[key].is_string()) return false;
    for (const char* key : {"face", "sizeOffset"})
      if (e.contains(key) && !e[key].is_number_integer()) return false;
    return true;
  };
  if (!entryOk(j["default"])) return false;
  if (!j.contains("languages")) return true;
  const nlohmann::json& languages = j["languages"];
  return languages.is_array() && std::all_of(languages.begin(), languages.end(), entryOk);
}

}  // namespace

std::optional<LanguageFonts> LoadLanguageFonts(const std::filesystem::path& file,
                                               std::string& error, const FontFinder& finder,
                                               bool* damaged) {
  if (damaged) *damaged = true;
  const OutsideFile fontsFile = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!fontsFile.ok()) {
    error = fontsFile.error;
    return std::nullopt;
  }
  nlohmann::json j =
      nlohmann::json::parse(fontsFile.bytes.begin(), fontsFile.bytes.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("default") || !j["default"].is_object() ||
      !j["default"].contains("file") || !WellTyped(j)) {
    error = file.string() + " is not a fonts file";
    return std::nullopt;
  }
  if (damaged) *damaged = false;
  LanguageFonts fonts;
  std::vector<FontRef> all;
  // The default font is read now; the others when a text first needs them.
  auto read = [&](const nlohmann::json& e, bool now) {
    FontDetails d;
    if (std::optional<FoundFont> found = Resolve(e, finder)) {
      d.font = now ? Font::Load(found->file, found->face)
                   : Font::LoadWhenNeeded(found->file, found->face);
    } else {
      Log::Warning("Fonts: no installed font writes " + e.value("lang", std::string("?")) +
                   " (family " + e.value("family", std::string("?")) + ", nor " +
                   e.value("file", std::string("?")) + ")");
    }
    d.sizeOffset = e.value("sizeOffset", 0);
    if (d.font) all.push_back(d.font);
    return d;
  };
  fonts.defaultFont = read(j["default"], true);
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
    FontDetails d = read(e, false);
    d.language = *language;
    if (d.font) fonts.overrideFonts.push_back(d);
  }
  Font::SetFallbacks(all);
  Font::SetDefault(fonts.defaultFont.font);
  return fonts;
}

FontRef FontForLanguage(const LanguageFonts& fonts, LanguageCode language) {
  FontRef f = fonts.defaultFont.font;
  // A language's own font is read here, when the language is chosen; one whose file turns out
  // unreadable leaves the language in the default font.
  for (const FontDetails& d : fonts.overrideFonts)
    if (d.language == language && d.font && !d.font->bytes().empty()) f = d.font;
  return f;
}

}  // namespace brevant
