// Drawing icons from signed distances: each pixel's cover is how far inside the shape it lies.
#include "ui/widgets/drawn_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace brevant {
namespace {

// Fills a texture from a signed distance in pixels (negative inside) at each pixel centre.
Texture2DRef Draw(int width, int height, const std::function<float(float x, float y)>& distance) {
  auto t = std::make_shared<Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      const size_t i =
          (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      t->pixels[i] = t->pixels[i + 1] = t->pixels[i + 2] = 255;
      t->pixels[i + 3] = static_cast<std::uint8_t>(std::lround(cover * 255));
    }
  t->MarkChanged();
  return t;
}

float Box(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

Texture2DRef RingTexture(int size, float inner, float outer) {
  const float half = static_cast<float>(size) / 2;
  const float mid = half * (inner + outer) / 2, thickness = half * (outer - inner) / 2;
  return Draw(size, size, [=](float x, float y) {
    return std::abs(std::hypot(x - half, y - half) - mid) - thickness;
  });
}

Texture2DRef PointerTexture(int width, int height) {
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  // Rows run from the bottom up: the tip is at the bottom centre.
  return Draw(width, height, [=](float x, float y) {
    const float halfWidthHere = (y / h) * (w / 2);
    const float side = std::abs(x - w / 2) - halfWidthHere;
    return std::max({side * h / std::hypot(h, w / 2), -y, y - h});
  });
}

Texture2DRef HeadphonesTexture(int size) {
  const float s = static_cast<float>(size);
  const float cx = s / 2, cy = s * 0.45f;
  const float band = s * 0.36f, bandHalf = s * 0.045f;
  return Draw(size, size, [=](float x, float y) {
    // Rows run from the bottom up: the band arches over the top half.
    float arc = std::abs(std::hypot(x - cx, y - cy) - band) - bandHalf;
    if (y < cy) arc = std::max(arc, cy - y);
    const float cupW = s * 0.09f, cupH = s * 0.16f;
    const float left = Box(x, y, cx - band, cy - cupH * 0.55f, cupW, cupH, s * 0.05f);
    const float right = Box(x, y, cx + band, cy - cupH * 0.55f, cupW, cupH, s * 0.05f);
    return std::min({arc, left, right});
  });
}

Texture2DRef GearTexture(int size) {
  const float s = static_cast<float>(size), c = s / 2;
  return Draw(size, size, [=](float x, float y) {
    const float dx = x - c, dy = y - c, r = std::hypot(dx, dy);
    // Eight teeth: the rim reaches out where the angle is near a tooth's middle.
    const float a = std::atan2(dy, dx) * 8 / (2 * kPi);
    const float nearTooth =
        std::abs(a - std::round(a));  // 0 at a tooth's middle, 0.5 between teeth
    const float outer = nearTooth < 0.22f ? s * 0.48f : s * 0.37f;
    return std::max(r - outer, s * 0.16f - r);
  });
}

Texture2DRef PadlockTexture(int size) {
  const float s = static_cast<float>(size), cx = s / 2;
  return Draw(size, size, [=](float x, float y) {
    // Rows run from the bottom up: the body below, the shackle's arch above it.
    const float body = Box(x, y, cx, s * 0.3f, s * 0.34f, s * 0.26f, s * 0.06f);
    float shackle = std::abs(std::hypot(x - cx, y - s * 0.56f) - s * 0.2f) - s * 0.06f;
    if (y < s * 0.56f) shackle = std::max(shackle, s * 0.5f - y);
    return std::min(body, shackle);
  });
}

Texture2DRef PersonTexture(int size) {
  const float s = static_cast<float>(size), cx = s / 2;
  return Draw(size, size, [=](float x, float y) {
    const float head = std::hypot(x - cx, y - s * 0.64f) - s * 0.2f;
    // The shoulders: the top half of a wide ellipse sitting on the bottom edge.
    const float ex = (x - cx) / (s * 0.4f), ey = y / (s * 0.4f);
    const float shoulders = (std::sqrt(ex * ex + ey * ey) - 1) * s * 0.4f;
    return std::min(head, std::max(shoulders, -y));
  });
}

}  // namespace brevant
