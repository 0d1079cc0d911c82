// brevant-cli themes: the colour themes with their unlock holes, each palette image checked, and
// the colours a player must tell apart measured as normal and colour-blind eyes see them.
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"
#include "platform/app_paths.h"
#include "platform/ui/png_texture.h"
#include "presentation/colour_vision.h"
#include "presentation/palette_image.h"
#include "presentation/theme_table.h"

namespace brevant::cli {
namespace {

// Run loads the theme table, then reads the palette image of each theme and prints a row with
// three of its colours in hex. An image that fails is reported on stderr and counted, and the loop
// goes on, so one run names all the bad images before it exits with 1. A table that does not load
// ends the command at once.
std::string Hex(Color c) {
  // Room for '#', six hex digits and the closing null: bytes 255, 128 and 0 give "#ff8000".
  char s[8];
  std::snprintf(s, sizeof s, "#%02x%02x%02x", ToByte(c.r), ToByte(c.g), ToByte(c.b));
  return s;
}

// The least CIEDE2000 difference at which two markers still read as different at a glance. About
// 2 is the smallest difference people notice side by side; markers seen apart on a board need an
// order of magnitude more, and 20 is the floor commonly used for distinct categorical colours.
constexpr double kThreshold = 20;

// The pairs a player must tell apart, by the palette's colours.
struct ColourPair {
  const char* name;
  Color Palette::*first;
  Color Palette::*second;
};
constexpr ColourPair kPairs[] = {
    {"start/end", &Palette::colStart, &Palette::colEnd},
    {"start/land", &Palette::colStart, &Palette::colLand},
    {"end/land", &Palette::colEnd, &Palette::colLand},
    {"refused/shape", &Palette::colError, &Palette::colPieceOuter},  // the refused move's flash
};

// Prints the distances of one theme's pairs under every vision; the number of pairs below the
// threshold under any of them.
int CheckColourBlindSafety(const std::string& theme, const Palette& p) {
  int failed = 0;
  for (const ColourPair& pair : kPairs) {
    std::string row;
    bool below = false;
    for (Vision v : kVisions) {
      const double d = SeenDifference(p.*pair.first, p.*pair.second, v);
      char cell[16];
      std::snprintf(cell, sizeof cell, " %12.1f", d);
      row += cell;
      below = below || d < kThreshold;
    }
    std::printf("%-12s %-14s%s%s\n", theme.c_str(), pair.name, row.c_str(),
                below ? "  below the floor" : "");
    failed += below ? 1 : 0;
  }
  return failed;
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
  std::vector<std::pair<std::string, Palette>> palettes;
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
    palettes.emplace_back(t.name, *palette);
    std::printf("%-5zu %-12s %-11d %-16s %-8s %-8s %s\n", i, t.name.c_str(), t.unlockHole,
                t.image.c_str(), Hex(palette->colSwatch).c_str(), Hex(palette->colStart).c_str(),
                Hex(palette->colEnd).c_str());
  }
  std::printf(
      "\nhow far apart the colours look (CIEDE2000; each pair must be at least %.0f apart to every "
      "eye):\n%-12s %-14s",
      kThreshold, "theme", "pair");
  for (Vision v : kVisions) std::printf(" %12s", std::string(VisionName(v)).c_str());
  std::printf("\n");
  int tooClose = 0;
  for (const auto& [name, palette] : palettes) tooClose += CheckColourBlindSafety(name, palette);
  if (tooClose > 0)
    std::fprintf(stderr,
                 "brevant-cli themes: %d colour pairs are closer than %.0f to some eye; change "
                 "them in scripts/make_themes.py and run it\n",
                 tooClose, kThreshold);
  return bad == 0 && tooClose == 0 ? 0 : 1;
}

const bool registered = RegisterCommand(
    {"themes", "",
     "the colour themes and the holes that unlock them; exit 1 if a palette image does not load "
     "or two colours a player must tell apart look too alike, also to colour-blind eyes",
     [](CLI::App&) -> CommandRun { return &Run; }});

}  // namespace
}  // namespace brevant::cli
