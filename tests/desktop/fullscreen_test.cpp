// The game fullscreen on screens of other sizes and shapes than its window: the whole screen is
// drawn, and the banner is scaled to the screen (a canvas authored for 540 x 960).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>

#include "screenshot_image.h"
#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

struct Screen {
  int width, height;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << " x " << s.height; }

class FullscreenTest : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("brevant-fullscreen-" + std::to_string(::getpid()) + "-" +
                                                    std::to_string(GetParam().width) + "x" +
                                                    std::to_string(GetParam().height));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_P(FullscreenTest, FillsTheScreenWithTheBannerScaledToIt) {
  const Screen s = GetParam();
  const std::string png = (dir / "screen.png").string();
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--fullscreen", "--hole", "5", "--frames", "30",
                                          "--screenshot", png, "--data-dir", (dir / "data").string()},
                                         std::to_string(s.width) + "x" + std::to_string(s.height)),
                      "", testing::X11Env());
  ASSERT_EQ(r.status, 0) << r.err;
  testing::Image img = testing::ReadPng(png);
  ASSERT_EQ(img.width, s.width);
  ASSERT_EQ(img.height, s.height);
  ASSERT_EQ(img.rgba.size(), static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4);

  // Every pixel is drawn: what no camera draws stays the black the frame starts from.
  int undrawn = 0;
  for (int y = 0; y < s.height; y += 2)
    for (int x = 0; x < s.width; x += 2) {
      Color c = img.At(x, y);
      if (c.r < 0.02f && c.g < 0.02f && c.b < 0.02f) ++undrawn;
    }
  EXPECT_EQ(undrawn, 0);

  // The banner's text, white on its band across the top, laid out 540 x 960 and scaled by the
  // blend of the width's and height's ratios: its 30-unit line stands within the 64-unit band.
  const float scale = std::sqrt(static_cast<float>(s.width) / 540 * static_cast<float>(s.height) / 960);
  const int band = static_cast<int>(64 * scale);
  int top = s.height, bottom = -1, left = s.width, right = -1;
  for (int y = 0; y < std::min(band + 8, s.height); ++y)
    for (int x = 0; x < s.width; ++x) {
      Color c = img.At(x, y);
      if (c.r < 0.9f || c.g < 0.9f || c.b < 0.9f) continue;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    }
  ASSERT_GE(bottom, 0) << "no banner text at the top";
  EXPECT_LT(bottom, band) << "the text runs out of its band";
  // "Hole 5": the capitals of a 30-unit font are about 21 units tall.
  EXPECT_GT(bottom - top, static_cast<int>(16 * scale)) << "text " << bottom - top << " px tall";
  EXPECT_LT(bottom - top, static_cast<int>(30 * scale));
  EXPECT_NEAR((left + right) / 2, s.width / 2, s.width / 20) << "the line is centred";
}

INSTANTIATE_TEST_SUITE_P(Screens, FullscreenTest,
                         ::testing::Values(Screen{1280, 1024}, Screen{1080, 1920}, Screen{1920, 1080}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace brevant
