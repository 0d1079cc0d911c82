// Canvas scaling to the screen.
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"

namespace brevant {
namespace {

// Holds the shared list of enabled canvases, which OnEnable and OnDisable keep current, and
// derives each canvas's scale and size from the screen on every call.
std::vector<const Canvas*>& Registry() {
  static std::vector<const Canvas*> canvases;
  return canvases;
}

}  // namespace

const std::vector<const Canvas*>& Canvas::enabledCanvases() { return Registry(); }

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() { std::erase(Registry(), this); }

Vector2 Canvas::pixelSize() const {
  if (worldCamera) return {worldCamera->pixelWidth(), worldCamera->pixelHeight()};
  return {static_cast<float>(Camera::screenWidth()), static_cast<float>(Camera::screenHeight())};
}

float Canvas::scaleFactor() const {
  const Vector2 size = pixelSize();
  float w = size.x;
  float h = size.y;
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (expandToFit) return std::min(w / referenceResolution.x, h / referenceResolution.y);
  float logW = std::log2(w / referenceResolution.x);
  float logH = std::log2(h / referenceResolution.y);
  float m = Clamp01(matchWidthOrHeight);
  return std::exp2(logW + (logH - logW) * m);
}

Rect Canvas::rect() const {
  float s = scaleFactor();
  const Vector2 size = pixelSize();
  return {0, 0, size.x / s, size.y / s};
}

}  // namespace brevant
