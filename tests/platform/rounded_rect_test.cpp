// Rounded backs as nine-slice textures: small whatever the size, and the picture they stand for.
#include "platform/ui/rounded_rect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace brevant {
namespace {

// The coverage of pixel (x, y) of a w x h rounded rectangle, from the outline's distance: 1 well
// inside, 0 well outside, a smooth step across the outline (and across a ring's inner edge).
float Expected(int x, int y, int w, int h, float r, float border) {
  const float halfW = static_cast<float>(w) / 2, halfH = static_cast<float>(h) / 2;
  r = std::min({r, halfW, halfH});
  const float px = static_cast<float>(x) + 0.5f - halfW, py = static_cast<float>(y) + 0.5f - halfH;
  const float qx = std::fabs(px) - (halfW - r), qy = std::fabs(py) - (halfH - r);
  const float d =
      std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  float c = std::clamp(0.5f - d, 0.0f, 1.0f);
  if (border > 0) c *= std::clamp(d + border + 0.5f, 0.0f, 1.0f);
  return c;
}

// Every pixel of the full picture, read through the slices as the UI draws them (the corners as
// they are, the middle row and column repeated), is the rounded rectangle's; the texture keeps
// only the corners and a few pixels more.
TEST(RoundedRect, NineSlicesStandForTheWholePicture) {
  struct Case {
    int w, h;
    float radius, border;
  };
  for (const Case& c : {Case{400, 120, 26, 0}, Case{170, 58, 20, 0}, Case{412, 122, 28, 4},
                        Case{90, 30, 15, 0}, Case{40, 40, 80, 0}, Case{3, 2, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r " << c.radius << " b " << c.border);
    const Texture2DRef t = RoundedRectTexture(c.w, c.h, c.radius, c.border);
    ASSERT_TRUE(t->nineSlice.has_value());
    const Texture2D::NineSlice& n = *t->nineSlice;
    EXPECT_EQ(n.width, static_cast<float>(c.w));
    EXPECT_EQ(n.height, static_cast<float>(c.h));
    EXPECT_LE(t->width, std::min(c.w, 2 * static_cast<int>(std::ceil(c.radius)) + 5));
    EXPECT_LE(n.left + n.right, t->width);
    EXPECT_LE(n.bottom + n.top, t->height);
    auto column = [&](int x) {
      if (x < n.left) return x;
      if (x >= c.w - n.right) return t->width - (c.w - x);
      return n.left;
    };
    auto row = [&](int y) {
      if (y < n.bottom) return y;
      if (y >= c.h - n.top) return t->height - (c.h - y);
      return n.bottom;
    };
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        ASSERT_NEAR(t->GetPixel(column(x), row(y)).a, Expected(x, y, c.w, c.h, c.radius, c.border),
                    1.0f / 255)
            << "pixel " << x << ", " << y;
  }
}

}  // namespace
}  // namespace brevant
