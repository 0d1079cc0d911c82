// The game fullscreen on screens of other sizes and shapes than its window: the whole screen is
// drawn, and the HUD is scaled to the screen (a canvas authored for 540 x 960).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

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
    dir = std::filesystem::temp_directory_path() /
          ("brevant-fullscreen-" + std::to_string(::getpid()) + "-" +
           std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_P(FullscreenTest, FillsTheScreenWithTheHudScaledToIt) {
  const Screen s = GetParam();
  const std::string png = (dir / "screen.png").string();
  const std::string script = (dir / "script.txt").string();
  // Once the hole waits for the player, the HUD's strip takes a second to slide in.
  std::ofstream(script) << "wait-idle\nwait-seconds 1.5\nscreenshot " << png << "\nquit\n";
  auto r =
      RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--fullscreen", "--hole", "5", "--script",
                                     script, "--data-dir", (dir / "data").string()},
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

  // The HUD's heading, "Hole 5" in white, laid out 540 x 960 and scaled by the smaller of the
  // width's and height's ratios, so the layout fits whole and keeps its proportions on a wide
  // screen. Its strip hangs 40 units down from the top and spans the screen; the heading's box is
  // 360 units wide in the middle of the screen and runs 40 to 112 units down, above the buttons.
  const float scale =
      std::min(static_cast<float>(s.width) / 540, static_cast<float>(s.height) / 960);
  const auto units = [scale](float u) { return static_cast<int>(u * scale); };
  int top = s.height, bottom = -1, left = s.width, right = -1;
  for (int y = 0; y < units(118); ++y)
    for (int x = s.width / 2 - units(180); x < s.width / 2 + units(180); ++x) {
      Color c = img.At(x, y);
      if (c.r < 0.9f || c.g < 0.9f || c.b < 0.9f) continue;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
      right = std::max(right, x);
    }
  ASSERT_GE(bottom, 0) << "no heading at the top";
  EXPECT_GT(top, units(40)) << "the heading rises out of its box";
  EXPECT_LT(bottom, units(112)) << "the heading runs out of its box";
  // "Hole 5": the capitals and digits of the 40-unit heading are about 29 units tall.
  EXPECT_GT(bottom - top, units(24)) << "text " << bottom - top << " px tall";
  EXPECT_LT(bottom - top, units(34)) << "text " << bottom - top << " px tall";
  EXPECT_NEAR((left + right) / 2, s.width / 2, units(20)) << "the heading is centred in its box";

  // The start tile, as the game reports it beside the screenshot (pixels from the top left), lies
  // in the part no interface covers: below the heading's band (124 units), above the palette strip
  // (the bottom 22 %), and inside the width with the outer frame's tenth to spare.
  std::istringstream report(testing::ReadWhole(png + ".txt"));
  std::string what;
  int x = -1, y = -1;
  while (report >> what && what != "start") report.ignore(1 << 10, '\n');
  ASSERT_TRUE(report >> x >> y) << "no start in the screen report";
  EXPECT_GT(y, units(124)) << "the start under the heading";
  EXPECT_LT(y, static_cast<int>(0.78f * static_cast<float>(s.height)))
      << "the start under the palette";
  EXPECT_GE(x, s.width / 10) << "the start at the left edge";
  EXPECT_LE(x, s.width - s.width / 10) << "the start at the right edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, FullscreenTest,
                         ::testing::Values(Screen{1280, 1024}, Screen{1080, 1920},
                                           Screen{1920, 1080}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" +
                                  std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace brevant
