// The game's window on a desktop with a window manager: the first window fits the screen in
// portrait shape, F11 and Alt+Enter toggle fullscreen, F12 saves a screenshot in the pictures
// folder, and the window's place is remembered from one run to the next.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "screenshot_image.h"
#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

namespace fs = std::filesystem;
using testing::RunProcess;

constexpr int kScreenW = 1280, kScreenH = 800;

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

struct KeysRun {
  int status = -1;
  std::vector<Geometry> geometries;  // one per "geometry" word, in order
  std::string err;
};

class WindowKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("brevant-window-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "pictures");
  }
  void TearDown() override { fs::remove_all(dir); }

  KeysRun Run(const std::string& keys, int frames, std::vector<std::string> extra = {}) {
    std::vector<std::string> argv = {"/bin/bash",
                                     BREVANT_TEST_SUPPORT_DIR "/window_keys.sh",
                                     BREVANT_GAME_PATH,
                                     (dir / "data").string(),
                                     std::to_string(frames),
                                     keys,
                                     "--hole",
                                     "2"};
    argv.insert(argv.end(), extra.begin(), extra.end());
    auto r = RunProcess(
        testing::UnderXvfb(argv, std::to_string(kScreenW) + "x" + std::to_string(kScreenH)), "",
        {"SDL_VIDEODRIVER=x11", "XDG_PICTURES_DIR=" + (dir / "pictures").string()});
    KeysRun out;
    out.err = r.err;
    std::istringstream in(r.out);
    for (std::string word; in >> word;) {
      if (word == "status") in >> out.status;
      if (word == "geometry") {
        Geometry g;
        in >> g.x >> g.y >> g.width >> g.height;
        out.geometries.push_back(g);
      }
    }
    return out;
  }

  nlohmann::json Prefs() {
    std::ifstream in(dir / "data" / "prefs.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
  int Pref(const std::string& key) { return Prefs()[key]["value"].get<int>(); }

  fs::path dir;
};

TEST_F(WindowKeysTest, TheFirstWindowFitsTheScreenAndTheKeysToggleFullscreenAndTakeAPicture) {
  KeysRun r = Run("geometry F11 resized geometry F12 picture alt+Return resized geometry", 6000);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(r.geometries.size(), 3u) << r.err;
  // 540 x 960 does not fit a 1280 x 800 screen: the window shrinks, keeping the portrait shape,
  // and lies wholly on the screen.
  const Geometry first = r.geometries[0];
  EXPECT_LT(first.height, kScreenH);
  EXPECT_GE(first.height, kScreenH - 100);
  EXPECT_NEAR(static_cast<double>(first.width) / first.height, 540.0 / 960.0, 0.01);
  EXPECT_GE(first.y, 0);
  EXPECT_LE(first.y + first.height, kScreenH);
  EXPECT_GE(first.x, 0);
  EXPECT_LE(first.x + first.width, kScreenW);
  // F11 fills the screen; Alt+Enter gives the window back as it was.
  EXPECT_EQ(r.geometries[1].width, kScreenW);
  EXPECT_EQ(r.geometries[1].height, kScreenH);
  EXPECT_EQ(r.geometries[2].width, first.width);
  EXPECT_EQ(r.geometries[2].height, first.height);
  // F12 saved the fullscreen frame in the pictures folder.
  std::vector<fs::path> pictures;
  for (const auto& e : fs::directory_iterator(dir / "pictures")) pictures.push_back(e.path());
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].extension(), ".png");
  EXPECT_EQ(pictures[0].filename().string().rfind("Brevant ", 0), 0u) << pictures[0];
  testing::Image shot = testing::ReadPng(pictures[0].string());
  EXPECT_EQ(shot.width, kScreenW);
  EXPECT_EQ(shot.height, kScreenH);
  // The window's place is in the preferences.
  EXPECT_EQ(Pref("windowWidth"), first.width);
  EXPECT_EQ(Pref("windowHeight"), first.height);
  EXPECT_EQ(Pref("windowFullscreen"), 0);
}

TEST_F(WindowKeysTest, FullscreenAndTheWindowsPlaceAreRememberedUnlessTheyAreOffTheScreen) {
  // A run that ends in fullscreen opens the next one in fullscreen.
  KeysRun ended = Run("F11 resized", 6000);
  ASSERT_EQ(ended.status, 0) << ended.err;
  EXPECT_EQ(Pref("windowFullscreen"), 1);
  KeysRun again = Run("geometry", 6000);
  ASSERT_EQ(again.geometries.size(), 1u) << again.err;
  EXPECT_EQ(again.geometries[0].width, kScreenW);
  EXPECT_EQ(again.geometries[0].height, kScreenH);

  // A window the player left smaller, elsewhere, opens there.
  auto writePlace = [&](int x, int y, int w, int h) {
    nlohmann::json prefs = Prefs();
    for (auto [key, value] : {std::pair<const char*, int>{"windowX", x},
                              {"windowY", y},
                              {"windowWidth", w},
                              {"windowHeight", h},
                              {"windowFullscreen", 0}})
      prefs[key] = {{"type", "int"}, {"value", value}};
    std::ofstream(dir / "data" / "prefs.json") << prefs.dump(1, '\t');
  };
  writePlace(100, 120, 360, 640);
  KeysRun kept = Run("geometry", 6000);
  ASSERT_EQ(kept.geometries.size(), 1u) << kept.err;
  EXPECT_EQ(kept.geometries[0].width, 360);
  EXPECT_EQ(kept.geometries[0].height, 640);
  EXPECT_NEAR(kept.geometries[0].x, 100, 10);
  EXPECT_NEAR(kept.geometries[0].y, 120, 40);  // the frame's title bar may sit above it

  // One left on a screen that is gone is fitted to this one afresh.
  writePlace(3000, 200, 360, 640);
  KeysRun fitted = Run("geometry", 6000);
  ASSERT_EQ(fitted.geometries.size(), 1u) << fitted.err;
  EXPECT_LE(fitted.geometries[0].x + fitted.geometries[0].width, kScreenW);
  EXPECT_GE(fitted.geometries[0].height, kScreenH - 100);
}

}  // namespace
}  // namespace brevant
