// The tutorial prompts' badges: each a pulsing ring over its tile with a pointer and a label
// above it, on a canvas of their own; and the centred "easy" line. Hands them to the panel and
// returns the pieces that wear the theme's colours, for the theme switcher.
#pragma once

#include <vector>

#include "presentation/ui_color_palette_switcher.h"

namespace brevant {

class Camera;
class Panel_Tutorial;
class Scene;
struct Palette;

std::vector<ThemedImage> BuildTutorialPrompts(Scene& scene, Panel_Tutorial& panel,
                                              Camera* boardCamera, const Palette& theme);

}  // namespace brevant
