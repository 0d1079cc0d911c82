// Dressing a play scene for themes: the authored themes loaded into its palette component, the
// switcher wired to the scene's land, markers, strips and banner, the sky gradient.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brevant {

class GM;
class LMGeneration;
class Scene;

// Call once the scene is built (its ColorPalette, board camera and templates exist). When the
// save is already loaded the saved theme is applied at once, so the first frame shows it.
// Returns a line naming each theme file that could not be read (none when all were).
std::vector<std::string> SetUpThemes(Scene& scene, LMGeneration& level, GM& gm,
                                     const std::filesystem::path& contentDir);

}  // namespace brevant
