// Fitting the first window to a screen's usable area, and keeping a remembered one only while it
// is on a screen.
#include "platform/desktop/window_fit.h"

#include <gtest/gtest.h>

namespace brevant {
namespace {

TEST(WindowFit, ThePreferredPortraitWindowShrinksToTheUsableAreaAndIsCentredInIt) {
  struct Case {
    ScreenRect usable;
    int width, height;  // expected
  };
  const Case cases[] = {
      {{0, 0, 1920, 1050}, 540, 960},     // fits as it is
      {{0, 0, 3840, 2110}, 540, 960},     // never larger than asked
      {{0, 30, 1280, 770}, 406, 722},     // a panel at the top: 770 - 48 high
      {{0, 0, 800, 432}, 216, 384},       // a small landscape screen
      {{1920, 0, 1080, 1870}, 540, 960},  // the second of two screens
  };
  for (const Case& c : cases) {
    const ScreenRect r = FitPortraitWindow(c.usable, 540, 960);
    SCOPED_TRACE(std::to_string(c.usable.width) + "x" + std::to_string(c.usable.height));
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
    EXPECT_TRUE(c.usable.Contains(r));
    EXPECT_NEAR(r.x + r.width / 2, c.usable.x + c.usable.width / 2, 1);
  }
}

TEST(WindowFit, ARememberedWindowIsKeptOnlyWhileItsTitleBarIsOnAScreen) {
  const std::vector<ScreenRect> screens = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  EXPECT_TRUE(StillOnAScreen({100, 100, 540, 960}, screens));
  EXPECT_TRUE(StillOnAScreen({2000, 20, 540, 960}, screens));    // on the second screen
  EXPECT_FALSE(StillOnAScreen({3300, 100, 540, 960}, screens));  // right of both
  EXPECT_FALSE(StillOnAScreen({100, -40, 540, 960}, screens));   // title bar above the top
  EXPECT_FALSE(StillOnAScreen({0, 0, 2000, 960}, screens));      // wider than any screen
  EXPECT_FALSE(StillOnAScreen({100, 100, 50, 80}, screens));     // too small to play in
  EXPECT_FALSE(StillOnAScreen({100, 100, 540, 960}, {}));        // no screen at all
}

}  // namespace
}  // namespace brevant
