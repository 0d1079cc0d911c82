// The tutorial prompts' badges: each a pulsing ring over its tile with a pointer and a label
// above it, on a canvas of their own; and the centred "easy" line. Hands them to the panel.
#pragma once

namespace brevant {

class Camera;
class Panel_Tutorial;
class Scene;
struct Palette;

void BuildTutorialPrompts(Scene& scene, Panel_Tutorial& panel, Camera* boardCamera, const Palette& theme);

}  // namespace brevant
