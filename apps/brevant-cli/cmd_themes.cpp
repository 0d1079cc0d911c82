// brevant-cli themes: the colour themes with their unlock holes, each palette image checked.
#include <cstdio>

#include "command.h"
#include "platform/app_paths.h"
#include "platform/ui/png_texture.h"
#include "presentation/palette_image.h"
#include "presentation/theme_table.h"

namespace brevant::cli {
namespace {

std::string Hex(Color c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%02x%02x%02x", ToByte(c.r), ToByte(c.g), ToByte(c.b));
  return s;
}

int Run() {
  const auto dir = AppPaths::Content("themes");
  std::string error;
  auto table = LoadThemeTable(dir / "themes.json", error);
  if (!table) {
    std::fprintf(stderr, "brevant-cli themes: %s\n", error.c_str());
    return 1;
  }
  int bad = 0;
  std::printf("%-5s %-12s %-11s %-16s %-8s %-8s %s\n", "theme", "name", "unlockHole", "image",
              "swatch", "start", "end");
  for (size_t i = 0; i < table->themes.size(); ++i) {
    const ThemeEntry& t = table->themes[i];
    std::optional<Palette> palette;
    if (auto image = LoadPngTexture(dir / t.image, error))
      palette = ReadPaletteImage(*image, error);
    if (!palette) {
      std::fprintf(stderr,
                   "brevant-cli themes: palette image %s of theme %zu (%s) does not load: %s\n",
                   t.image.c_str(), i, t.name.c_str(), error.c_str());
      ++bad;
      continue;
    }
    std::printf("%-5zu %-12s %-11d %-16s %-8s %-8s %s\n", i, t.name.c_str(), t.unlockHole,
                t.image.c_str(), Hex(palette->colSwatch).c_str(), Hex(palette->colStart).c_str(),
                Hex(palette->colEnd).c_str());
  }
  return bad == 0 ? 0 : 1;
}

const bool registered = RegisterCommand(
    {"themes", "",
     "the colour themes and the holes that unlock them; exit 1 if a palette image does not load",
     [](CLI::App&) -> CommandRun { return &Run; }});

}  // namespace
}  // namespace brevant::cli
