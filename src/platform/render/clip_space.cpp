// Camera matrices and viewports as the GL renderer uses them.
#include "platform/render/clip_space.h"

#include <cmath>

namespace brevant {

// Joins a camera's view and projection into one matrix, and turns its normalised viewport into
// whole pixels of a target.
Matrix4x4 ClipFromWorld(const Camera& camera) {
  return camera.projectionMatrix() * camera.worldToCameraMatrix();
}

PixelRect CameraViewport(const Camera& camera, int targetWidth, int targetHeight) {
  auto px = [](float fraction, int size) {
    return static_cast<int>(std::lround(fraction * static_cast<float>(size)));
  };
  // Edges are rounded rather than sizes, so adjoining viewports meet exactly: two halves of 5
  // pixels get 3 and 2.
  int x0 = px(camera.rect.x, targetWidth), y0 = px(camera.rect.y, targetHeight);
  int x1 = px(camera.rect.x + camera.rect.width, targetWidth);
  int y1 = px(camera.rect.y + camera.rect.height, targetHeight);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace brevant
