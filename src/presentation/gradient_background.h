// The sky behind the board: a camera of its own draws a plane shaded from the theme's gradient
// top to its bottom, underneath everything the main camera draws.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;
class Renderer;

class GradientBackground : public ComponentOf<GradientBackground> {
 public:
  int gradientLayer = 7;  // a layer only the gradient camera draws; clamped to 0…31
  Camera* _camera = nullptr;  // the main camera
  MaterialRef gradientMaterial;
  Renderer* gradientPlaneRenderer = nullptr;  // made at start
  Camera* gradientCamera = nullptr;           // made at start

  // Once the themes are ready, builds the gradient camera and plane in the theme of the moment.
  // Later theme changes recolour the main camera's own backdrop instead.
  void Start() override;
  void Build();
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
