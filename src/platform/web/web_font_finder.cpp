// The font finder of the browser build, which has no font configuration to ask: it finds nothing,
// so every font is read from the file fonts.json names, packed at that path with the page.
#include "platform/fonts/font_finder.h"

namespace brevant {

const FontFinder& FontFinder::System() {
  static const FontFinder none(nullptr);
  return none;
}

std::unique_ptr<FontFinder> FontFinder::FromConfigFile(const std::filesystem::path&) {
  return std::make_unique<FontFinder>(nullptr);
}

FontFinder::FontFinder(void* config) : config_(config) {}
FontFinder::~FontFinder() = default;

std::optional<FoundFont> FontFinder::Find(const FontRequest&) const { return std::nullopt; }

}  // namespace brevant
