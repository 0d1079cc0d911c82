// Giving the main camera the sky gradient as its backdrop.
#include "presentation/gradient_background.h"

#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/routine.h"
#include "presentation/color_palette.h"

namespace brevant {

void GradientBackground::RemapReferences(const CloneMap& map) { map.Remap(_camera); }

void GradientBackground::Start() {
  // The theme is read once: wait until there is one to read (never use it before it loads).
  StartRoutine([](GradientBackground* self) -> Routine {
    co_await WaitUntil([] { return ColorPalette::inst && ColorPalette::inst->initialised; });
    self->Build();
  }(this));
}

void GradientBackground::Build() {
  if (!_camera) {
    Log::Error("Must attach GradientBackground script to the _camera");
    return;
  }
  // The sky is drawn by the main camera itself, after the land and behind it, rather than by a
  // camera of its own underneath: a sky drawn first would be shaded under every tile as well.
  const Palette& p = ColorPalette::Current();
  if (!gradientMaterial)
    gradientMaterial = MakeMaterial("Gradient Background", Color::White(), "Gradient");
  // The gradient runs from "_FogColor" at the bottom edge to "_Color" at the top.
  gradientMaterial->SetColor("_Color", p.colGradientTop);
  gradientMaterial->SetColor("_FogColor", p.colGradientBottom);
  _camera->backdrop = gradientMaterial;
  _camera->clearFlags = CameraClear::SolidColor;
  _camera->backgroundColor = p.colGradientBottom;
}

}  // namespace brevant
