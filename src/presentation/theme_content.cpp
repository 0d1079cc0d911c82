// Loading the authored themes into the palette component.
#include "presentation/theme_content.h"

#include <string>

#include "platform/log.h"
#include "platform/ui/png_texture.h"
#include "presentation/color_palette.h"
#include "presentation/theme_table.h"

namespace brevant {

bool LoadThemeContent(const std::filesystem::path& themesDir, ColorPalette& palette,
                      std::vector<std::string>* problems) {
  std::string error;
  std::optional<ThemeTable> table = LoadThemeTable(themesDir / "themes.json", error);
  if (!table) {
    Log::Error("ColorPalette - cannot read the themes table: " + error);
    if (problems) problems->push_back(error);
    return false;
  }
  palette.paletteTextures.clear();
  palette.paletteUnlockHoles.clear();
  for (const ThemeEntry& theme : table->themes) {
    std::optional<Texture2D> image = LoadPngTexture(themesDir / theme.image, error);
    if (!image) {
      Log::Error("ColorPalette - theme " + theme.name + " skipped: palette image " + theme.image +
                 ": " + error);
      if (problems) problems->push_back(error);
      continue;
    }
    palette.paletteTextures.push_back(std::move(*image));
    palette.paletteUnlockHoles.push_back(theme.unlockHole);
  }
  return true;
}

}  // namespace brevant
