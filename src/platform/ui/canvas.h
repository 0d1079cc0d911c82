// The root of a UI tree: a screen-space canvas scaled from a reference resolution to the screen,
// or to the picture of the camera it is drawn into.
#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;

class Canvas : public ComponentOf<Canvas> {
 public:
  // The screen size the layout is authored for, in canvas units.
  Vector2 referenceResolution{540, 960};
  // 0 scales with the screen width, 1 with its height, between them a blend (in log space, so
  // halving one and doubling the other cancel out).
  float matchWidthOrHeight = 0.5f;
  // Set: the scale is the smaller of the width's and the height's, in place of the blend, so the
  // whole reference rectangle fits on any screen and the spare room goes to the longer side (a
  // portrait layout keeps its proportions on a landscape screen instead of swelling).
  bool expandToFit = false;
  // Canvases draw in increasing order, each over the scene.
  int sortingOrder = 0;
  // Set: the canvas is drawn into this camera's picture whenever the camera draws (a heading in
  // a screenshot, an overlay in a recording), laid out to its size, and never over the screen.
  const Camera* worldCamera = nullptr;

  // The size in pixels the canvas is laid out to: the screen's, or its camera's picture's.
  Vector2 pixelSize() const;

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
