// The boot's visuals on their own canvas over everything: the headphones notice on its dark
// cover, the logo with its loading tiles, the tap-to-begin line and the full-screen fader with
// its switching tiles. Hands them to the level manager.
#pragma once

namespace brevant {

class LM;
class Scene;
struct Palette;

void BuildBootScreen(Scene& scene, LM& lm, const Palette& theme);

}  // namespace brevant
