// The real game binary: a window under Xvfb with a screenshot of the board, no display, bad flags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "presentation/color_palette.h"
#include "platform/local/data_folder_lock.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/run_process.h"
#include "screenshot_image.h"
#include "support/shipped_themes.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

constexpr int kWidth = 540, kHeight = 960;

using testing::Image;
using testing::Near;
using testing::ReadPng;
using testing::Show;

class GameBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("brevant-desktop-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Where the game says the start tile and the laid faces were in a screenshot it took.
struct ScreenReport {
  std::pair<int, int> start{-1, -1};
  std::vector<std::pair<int, int>> laid;
};

ScreenReport ReadReport(const std::string& file) {
  ScreenReport r;
  std::istringstream in(testing::ReadWhole(file));
  std::string what;
  int x = 0, y = 0;
  while (in >> what >> x >> y) {
    if (what == "start") r.start = {x, y};
    if (what == "laid") r.laid.push_back({x, y});
  }
  return r;
}

bool Bluish(Color c) { return c.b > c.r + 0.15f && c.b > c.g; }

// Runs the game on hole 2 of a fresh data folder with a script, under Xvfb.
testing::ProcessResult RunScript(const std::filesystem::path& dir, const std::string& script, int frames) {
  std::string file = (dir / "script.txt").string();
  std::ofstream(file) << script;
  return RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "2", "--frames", std::to_string(frames),
                                        "--script", file, "--data-dir", (dir / "data").string()}),
                    "", testing::X11Env());
}

TEST_F(GameBinaryTest, OpensAWindowOnHoleTwoWithItsStartTileWhereTheCameraPutsIt) {
  std::string png = (dir / "board.png").string();
  auto r = RunScript(dir, "wait 60\nscreenshot " + png + "\n", 70);
  ASSERT_EQ(r.status, 0) << r.err;
  Image img = ReadPng(png);
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  ASSERT_EQ(img.rgba.size(), static_cast<size_t>(kWidth * kHeight * 4));
  ScreenReport report = ReadReport(png + ".txt");
  auto [sx, sy] = report.start;
  ASSERT_TRUE(sx > 0 && sx < kWidth && sy > 0 && sy < kHeight) << sx << "," << sy;
  // The start marker is drawn unlit in the first theme's start colour.
  EXPECT_TRUE(Near(img.At(sx, sy), testing::ShippedTheme(0).colStart, 6 / 255.0f)) << Show(img.At(sx, sy));
  EXPECT_TRUE(report.laid.empty());
  // Around the land the sky gradient shows: deep blue near the top, warm near the bottom.
  auto anyIn = [&](int y0, int y1, auto pred) {
    for (int y = y0; y < y1; y += 3)
      for (int x = 0; x < kWidth; x += 3)
        if (pred(img.At(x, y))) return true;
    return false;
  };
  EXPECT_TRUE(anyIn(0, kHeight / 10, [](Color c) { return c.b > c.r + 0.1f; }));
  EXPECT_TRUE(anyIn(kHeight * 9 / 10, kHeight, [](Color c) { return c.r > c.b + 0.1f; }));
}

TEST_F(GameBinaryTest, AScriptedDragAndSwipePlayTheFirstShapeAndTheTilesAppear) {
  std::string before = (dir / "before.png").string(), after = (dir / "after.png").string();
  auto r = RunScript(dir,
                     "wait-idle\n"  // the saved-moves replay ends and the palette slides in
                     "screenshot " + before + "\n"
                     "drag-slot 0 0 0 40\n"
                     "wait-idle\n"
                     "swipe forward 180 20\n"
                     "wait-idle\n"
                     "screenshot " + after + "\n",
                     900);
  ASSERT_EQ(r.status, 0) << r.err;
  ScreenReport was = ReadReport(before + ".txt"), now = ReadReport(after + ".txt");
  EXPECT_TRUE(was.laid.empty());
  // The footprint and one roll: at least two faces for the smallest shape.
  ASSERT_GE(now.laid.size(), 2u);
  Image a = ReadPng(before), b = ReadPng(after);
  ASSERT_EQ(a.rgba.size(), b.rgba.size());
  for (auto [x, y] : now.laid) {
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight);
    // The laid face (or the shape standing on it) shows the piece colour; before, only land did.
    EXPECT_TRUE(Bluish(b.At(x, y))) << "after at " << x << "," << y << ": " << Show(b.At(x, y));
    EXPECT_FALSE(Bluish(a.At(x, y))) << "before at " << x << "," << y << ": " << Show(a.At(x, y));
  }
  // The move reached the save file the game keeps.
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "SaveGame.Data"));
}

TEST_F(GameBinaryTest, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
  auto r = RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                       BREVANT_GAME_PATH, "--frames", "5", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("brevant-cli play"), std::string::npos) << r.err;
}

TEST_F(GameBinaryTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // The player is told on the terminal; the reason is in the log file of the data folder.
  std::string png = (dir / "missing-folder" / "out.png").string();
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "2", "--screenshot", png, "--data-dir",
                                          (dir / "data").string()}),
                      "", testing::X11Env());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("brevant: a screenshot could not be written"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
  std::ifstream log(dir / "data" / "brevant.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("[error] Screenshot: cannot write"), std::string::npos) << text.str();
}

TEST_F(GameBinaryTest, ASaveFileThatIsAFolderIsReportedInOneLineAndPlayGoesOnWithoutSaving) {
  std::filesystem::create_directories(dir / "data" / "SaveGame.Data");
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "5", "--data-dir", (dir / "data").string()}),
                      "", testing::X11Env());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("cannot be read (a folder); the game goes on without saving over it"), std::string::npos)
      << r.err;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "SaveGame.Data"));
}

TEST_F(GameBinaryTest, ASecondGameOnADataFolderInUseSaysSoInOneLineAndExits) {
  const auto held = DataFolderLock::Acquire(dir / "data");  // as a game running there holds it
  ASSERT_EQ(held.outcome, DataFolderLock::Outcome::Taken) << held.message;
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "2", "--data-dir", (dir / "data").string()}),
                      "", testing::X11Env());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(r.err, "brevant: another game is already using the data folder " + (dir / "data").string() + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "SaveGame.Data"));
}

TEST_F(GameBinaryTest, BadFlagsGiveOneErrorLineTheUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"}, {"--hole"}, {"--hole", "0"}, {"--hole", "-3"}, {"--hole", "2x"},
      {"--frames", "ten"}, {"--screenshot"}, {"--data-dir", ""}, {"extra"}, {"--theme", "-1"},
  };
  for (const auto& args : cases) {
    std::vector<std::string> argv{BREVANT_GAME_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    auto r = RunProcess(argv);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_EQ(r.err.rfind("brevant: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;  // the error and the usage
    EXPECT_NE(r.err.find("usage: brevant"), std::string::npos) << r.err;
  }
  auto help = RunProcess({BREVANT_GAME_PATH, "--hole", "7", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: brevant"), std::string::npos);
  EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace brevant
