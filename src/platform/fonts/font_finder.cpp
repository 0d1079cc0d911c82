// Font lookup through fontconfig.
#include "platform/fonts/font_finder.h"

#include <mutex>

#include <fontconfig/fontconfig.h>

#include "platform/log.h"

namespace brevant {
namespace {

FcConfig* Config(void* config) { return static_cast<FcConfig*>(config); }

// A font's file and face, when it is a scalable font on disk that writes `lang`.
std::optional<FoundFont> Usable(FcPattern* font, const std::string& lang) {
  FcChar8* file = nullptr;
  FcBool scalable = FcFalse;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
    return std::nullopt;
  if (!lang.empty()) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch ||
        FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(lang.c_str())) ==
            FcLangDifferentLang)
      return std::nullopt;
  }
  int face = 0;
  FcPatternGetInteger(font, FC_INDEX, 0, &face);
  return FoundFont{reinterpret_cast<const char*>(file), face};
}

bool HasFamily(FcPattern* font, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
      return true;
  return false;
}

}  // namespace

FontFinder::FontFinder(void* config) : config_(config) {}
FontFinder::~FontFinder() {
  if (config_) FcConfigDestroy(Config(config_));
}

const FontFinder& FontFinder::System() {
  static const FontFinder system([] {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) Log::Warning("Fonts: the system's font configuration cannot be read");
    return config;
  }());
  return system;
}

std::unique_ptr<FontFinder> FontFinder::FromConfigFile(const std::filesystem::path& file) {
  FcConfig* config = FcConfigCreate();
  if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return nullptr;
  }
  return std::make_unique<FontFinder>(config);
}

std::optional<FoundFont> FontFinder::Find(const FontRequest& request) const {
  if (!config_) return std::nullopt;
  // fontconfig's configuration is not safe to query from two threads at once.
  static std::mutex lock;
  std::lock_guard guard(lock);
  FcPattern* pattern = FcPatternCreate();
  if (!request.family.empty())
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(request.family.c_str()));
  if (!request.lang.empty())
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(request.lang.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(Config(config_), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(Config(config_), pattern, FcFalse, nullptr, &result);
  std::optional<FoundFont> found, family;
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    FcPattern* font = sorted->fonts[i];
    std::optional<FoundFont> usable = Usable(font, request.lang);
    if (!usable) continue;
    if (!found) found = usable;
    if (!request.family.empty() && HasFamily(font, request.family)) {
      family = usable;
      break;
    }
  }
  if (sorted) FcFontSetDestroy(sorted);
  FcPatternDestroy(pattern);
  return family ? family : found;
}

}  // namespace brevant
