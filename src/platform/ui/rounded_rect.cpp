// Rounded rectangles with an anti-aliased edge: coverage from the distance to the rounded outline.
#include "platform/ui/rounded_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace brevant {
namespace {

// Signed distance from a point to the outline of a rounded box centred at the origin.
float RoundedBoxDistance(float x, float y, float halfW, float halfH, float r) {
  float qx = std::fabs(x) - (halfW - r), qy = std::fabs(y) - (halfH - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Texture2DRef RoundedRectTexture(int width, int height, float radius, float border) {
  auto tex = std::make_shared<Texture2D>(width, height);
  float halfW = static_cast<float>(width) * 0.5f, halfH = static_cast<float>(height) * 0.5f;
  radius = std::min({radius, halfW, halfH});
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float px = static_cast<float>(x) + 0.5f - halfW, py = static_cast<float>(y) + 0.5f - halfH;
      float d = RoundedBoxDistance(px, py, halfW, halfH, radius);
      float coverage = Clamp01(0.5f - d);
      if (border > 0) coverage *= Clamp01(d + border + 0.5f);
      size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      tex->pixels[i + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  tex->MarkChanged();
  return tex;
}

}  // namespace brevant
