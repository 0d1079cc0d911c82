// The themes the game ships, read from the content folder as the game reads them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app_paths.h"
#include "platform/ui/png_texture.h"
#include "presentation/palette_image.h"
#include "presentation/theme_table.h"

namespace brevant::testing {

struct ShippedThemeEntry {
  ThemeEntry entry;
  Palette palette;
};

// Every theme of content/themes; a test fails (and the theme is left out) when one cannot be read.
inline std::vector<ShippedThemeEntry> ShippedThemes() {
  std::vector<ShippedThemeEntry> out;
  const auto dir = AppPaths::Content("themes");
  std::string error;
  auto table = LoadThemeTable(dir / "themes.json", error);
  EXPECT_TRUE(table) << error;
  if (!table) return out;
  for (const ThemeEntry& e : table->themes) {
    auto image = LoadPngTexture(dir / e.image, error);
    EXPECT_TRUE(image) << e.image << ": " << error;
    if (!image) continue;
    auto palette = ReadPaletteImage(*image, error);
    EXPECT_TRUE(palette) << e.image << ": " << error;
    if (palette) out.push_back({e, *palette});
  }
  return out;
}

inline Palette ShippedTheme(size_t index) {
  auto all = ShippedThemes();
  EXPECT_LT(index, all.size());
  return index < all.size() ? all[index].palette : Palette{};
}

}  // namespace brevant::testing
