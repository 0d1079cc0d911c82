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

float Canvas::scaleFactor() const {
  float w = static_cast<float>(Camera::screenWidth());
  float h = static_cast<float>(Camera::screenHeight());
  if (w <= 0 || h <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float logW = std::log2(w / referenceResolution.x);
  float logH = std::log2(h / referenceResolution.y);
  float m = Clamp01(matchWidthOrHeight);
  // With a 540x960 reference, a 1080x960 screen and a match of 0.5, the logs are 1 and 0, so the
  // factor is 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * m);
}

Rect Canvas::rect() const {
  float s = scaleFactor();
  return {0, 0, static_cast<float>(Camera::screenWidth()) / s,
          static_cast<float>(Camera::screenHeight()) / s};
}

}  // namespace brevant
