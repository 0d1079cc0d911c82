// The sky behind the board: the main camera's backdrop, shaded from the theme's gradient top to
// its bottom wherever nothing else is drawn.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;

class GradientBackground : public ComponentOf<GradientBackground> {
 public:
  Camera* _camera = nullptr;  // the main camera
  MaterialRef gradientMaterial;

  // Once the themes are ready, gives the main camera the gradient backdrop in the theme of the
  // moment. Later theme changes fade the material's colours (the camera's own backdrop fade).
  void Start() override;
  void Build();
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
