// The root of a UI tree: a screen-space canvas scaled from a reference resolution to the screen.
#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Canvas : public ComponentOf<Canvas> {
 public:
  // The screen size the layout is authored for, in canvas units.
  Vector2 referenceResolution{540, 960};
  // 0 scales with the screen width, 1 with its height, between them a blend (in log space, so
  // halving one and doubling the other cancel out).
  float matchWidthOrHeight = 0.5f;
  // Canvases draw in increasing order, each over the scene.
  int sortingOrder = 0;

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  // The canvas in its own units: origin at the bottom left, size = screen / scaleFactor.
  Rect rect() const;

  // Every enabled canvas of every scene, in the order they were enabled: the UI passes find
  // their canvases here rather than by a search of every component of the scene.
  static const std::vector<const Canvas*>& enabledCanvases();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brevant
