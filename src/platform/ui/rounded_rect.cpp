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
  width = std::max(width, 1);
  height = std::max(height, 1);
  const float halfW = static_cast<float>(width) * 0.5f, halfH = static_cast<float>(height) * 0.5f;
  radius = std::min({radius, halfW, halfH});
  // Each edge slice reaches two pixels past the corner's curve (and its smoothed rim), so the
  // pixels next to the repeated middle ones are straight edge too; at most half the picture.
  const int reach = static_cast<int>(std::ceil(std::max(radius, 0.0f))) + 2;
  const int sideX = std::min(reach, width / 2), sideY = std::min(reach, height / 2);
  const int texW = std::min(2 * sideX + 1, width), texH = std::min(2 * sideY + 1, height);
  auto tex = std::make_shared<Texture2D>(texW, texH);
  // The picture's column for each of the texture's: the left slice, the middle, the right.
  auto source = [](int i, int side, int texSize, int size) {
    if (i < side) return i;
    if (i >= texSize - side) return size - (texSize - i);
    return size / 2;
  };
  for (int y = 0; y < texH; ++y)
    for (int x = 0; x < texW; ++x) {
      const float px = static_cast<float>(source(x, sideX, texW, width)) + 0.5f - halfW;
      const float py = static_cast<float>(source(y, sideY, texH, height)) + 0.5f - halfH;
      float d = RoundedBoxDistance(px, py, halfW, halfH, radius);
      float coverage = Clamp01(0.5f - d);
      if (border > 0) coverage *= Clamp01(d + border + 0.5f);
      size_t i = (static_cast<size_t>(y) * static_cast<size_t>(texW) + static_cast<size_t>(x)) * 4;
      tex->pixels[i + 3] = static_cast<std::uint8_t>(coverage * 255 + 0.5f);
    }
  tex->nineSlice = Texture2D::NineSlice{
      sideX, sideX, sideY, sideY, static_cast<float>(width), static_cast<float>(height)};
  tex->MarkChanged();
  return tex;
}

}  // namespace brevant
