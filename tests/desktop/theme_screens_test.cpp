// Themes on screen: the real game under Xvfb shows the same hole in two themes with the land,
// the start tile and the sky each in its theme's colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "screenshot_image.h"
#include "support/run_process.h"
#include "support/shipped_themes.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::Near;
using testing::Show;

struct Shot {
  testing::Image image;
  int startX = -1, startY = -1;
};

// Hole 3 from a fresh data folder in theme `theme`, once the game and its camera have come to
// rest (the camera's glide follows real frame times, so it is given a few seconds to settle).
Shot ShootHole(const std::filesystem::path& dir, int theme) {
  const std::string png = (dir / ("theme" + std::to_string(theme) + ".png")).string();
  const std::string script = (dir / ("script" + std::to_string(theme) + ".txt")).string();
  std::ofstream(script) << "wait-idle\nwait-seconds 5\nscreenshot " << png << "\nquit\n";
  auto r = testing::RunProcess(
      testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "3", "--theme", std::to_string(theme),
                          "--frames", "1200", "--script", script, "--data-dir",
                          (dir / ("data" + std::to_string(theme))).string()}),
      "", testing::X11Env());
  EXPECT_EQ(r.status, 0) << r.err;
  Shot s;
  s.image = testing::ReadPng(png);
  std::istringstream report(testing::ReadWhole(png + ".txt"));
  std::string what;
  int x = 0, y = 0;
  while (report >> what >> x >> y)
    if (what == "start") s.startX = x, s.startY = y;
  return s;
}

TEST(ThemeScreens, TheSameHoleInTwoThemesWearsEachThemesColours) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("brevant-themes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const Palette dusk = testing::ShippedTheme(0), midnight = testing::ShippedTheme(6);
  auto second = std::async(std::launch::async, [&] { return ShootHole(dir, 6); });
  Shot a = ShootHole(dir, 0), b = second.get();
  ASSERT_EQ(a.image.width, 540);
  ASSERT_EQ(a.image.rgba.size(), b.image.rgba.size());
  ASSERT_GT(a.startX, 0);
  ASSERT_EQ(a.startX, b.startX);  // the same hole, framed the same way

  // Tops of land tiles are drawn in the land colour itself. Wherever the first shot shows its
  // land, the second must show its own land: the same place, recoloured. Pixels next to a seam
  // are left out, since the two runs' cameras may rest a fraction of a pixel apart.
  auto landAt = [&](int x, int y) { return Near(a.image.At(x, y), dusk.colLand, 3 / 255.0f); };
  int land = 0, recoloured = 0;
  for (int y = 80; y < a.image.height * 3 / 4; y += 2)
    for (int x = 2; x < a.image.width - 2; x += 2) {
      if (!landAt(x, y) || !landAt(x - 2, y) || !landAt(x + 2, y) || !landAt(x, y - 2) ||
          !landAt(x, y + 2))
        continue;
      ++land;
      if (Near(b.image.At(x, y), midnight.colLand, 3 / 255.0f)) ++recoloured;
    }
  EXPECT_GT(land, 5000);  // a board's worth of land was seen
  EXPECT_GT(recoloured, land * 99 / 100) << recoloured << " of " << land;

  EXPECT_TRUE(Near(a.image.At(a.startX, a.startY), dusk.colStart, 6 / 255.0f))
      << Show(a.image.At(a.startX, a.startY));
  EXPECT_TRUE(Near(b.image.At(b.startX, b.startY), midnight.colStart, 6 / 255.0f))
      << Show(b.image.At(b.startX, b.startY));
  // Midnight's sky is far darker than Dusk's peach horizon at the bottom corner.
  Color skyA = a.image.At(2, a.image.height - 2), skyB = b.image.At(2, b.image.height - 2);
  EXPECT_GT(skyA.r, skyB.r + 0.3f) << Show(skyA) << " " << Show(skyB);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brevant
