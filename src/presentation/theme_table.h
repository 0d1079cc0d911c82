// The themes table (content/themes/themes.json): each theme's name, palette image and the
// campaign hole at which it unlocks, in theme order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevant {

struct ThemeEntry {
  std::string name;
  std::string image;  // a file name in the themes folder
  int unlockHole = 0;
};

struct ThemeTable {
  std::vector<ThemeEntry> themes;
  // The unlock hole of each theme, in theme order.
  std::vector<int> themeHoleUnlocks() const;
};

// Reading rules: {"themes": [{"name", "image", "unlockHole"}, …]} with at least one theme; theme
// 0 is the one a new player has (unlock hole 0); the others unlock at strictly increasing holes
// above it; an image is a plain PNG file name, never a path. Nothing, with `error`, otherwise.
std::optional<ThemeTable> ParseThemeTable(const std::string& jsonText, std::string& error);
std::optional<ThemeTable> LoadThemeTable(const std::filesystem::path& file, std::string& error);

}  // namespace brevant
