// Loading the authored themes (themes.json and its palette images) into the palette component.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brevant {

class ColorPalette;

// Reads `themesDir`/themes.json and each palette image it lists into the palette's scene data.
// An image that cannot be read is logged and its theme left out; false (logged) when the table
// itself cannot be read, leaving the palette as it was.
// Each refusal, naming its file, is also added to `problems` when given.
bool LoadThemeContent(const std::filesystem::path& themesDir, ColorPalette& palette,
                      std::vector<std::string>* problems = nullptr);

}  // namespace brevant
