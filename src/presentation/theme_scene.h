// Dressing a play scene for themes: the authored themes loaded into its palette component, the
// switcher wired to the scene's land, markers, strips and banner, the sky gradient.
#pragma once

#include <filesystem>

namespace brevant {

class GM;
class LM;
class Scene;

// Call once the scene is built (its ColorPalette, board camera and templates exist). When the
// save is already loaded the saved theme is applied at once, so the first frame shows it.
void SetUpThemes(Scene& scene, LM& lm, GM& gm, const std::filesystem::path& contentDir);

}  // namespace brevant
