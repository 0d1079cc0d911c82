// The boot's visuals on their own canvas over everything: the headphones notice on its dark
// cover, the logo with its loading tiles, the tap-to-begin line and the full-screen fader with
// its switching tiles. Hands them to the level manager and returns the pieces that wear the
// theme's colours, for the theme switcher.
#pragma once

#include <vector>

#include "presentation/ui_color_palette_switcher.h"

namespace brevant {

class LM;
class Scene;
struct Palette;

std::vector<ThemedImage> BuildBootScreen(Scene& scene, LM& lm, const Palette& theme);

}  // namespace brevant
