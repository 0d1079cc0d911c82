// The real game binary: a window under Xvfb with a screenshot of the board, no display, bad flags.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/local/data_folder_lock.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/color_palette.h"
#include "screenshot_image.h"
#include "support/run_process.h"
#include "support/shipped_themes.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::OwnLines;
using testing::RunProcess;

constexpr int kWidth = 540, kHeight = 960;

using testing::Image;
using testing::Near;
using testing::ReadPng;
using testing::Show;

class GameBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-desktop");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Where the game says the start tile, the laid faces and the prompts on show were in a
// screenshot it took, with the hole and the level state.
struct ScreenReport {
  int hole = 0, state = -1;
  std::pair<int, int> start{-1, -1};
  std::vector<std::pair<int, int>> laid, prompts;
};

ScreenReport ReadReport(const std::string& file) {
  ScreenReport r;
  std::istringstream in(testing::ReadWhole(file));
  std::string what;
  int x = 0, y = 0;
  while (in >> what >> x) {
    if (what == "hole") r.hole = x;
    else if (what == "state") r.state = x;
    else if (in >> y) {
      if (what == "start") r.start = {x, y};
      if (what == "laid") r.laid.push_back({x, y});
      if (what == "prompt") r.prompts.push_back({x, y});
    }
  }
  return r;
}

bool Bluish(Color c) { return c.b > c.r + 0.15f && c.b > c.g; }

// Runs the game on hole 2 of a fresh data folder with a script, under Xvfb.
testing::ProcessResult RunScript(const std::filesystem::path& dir, const std::string& script,
                                 int frames) {
  std::string file = (dir / "script.txt").string();
  std::ofstream(file) << script;
  return RunProcess(
      testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "2", "--frames", std::to_string(frames),
                          "--script", file, "--data-dir", (dir / "data").string()}),
      "", testing::X11Env());
}

TEST_F(GameBinaryTest, OpensAWindowOnHoleTwoWithItsStartTileWhereTheCameraPutsIt) {
  std::string png = (dir / "board.png").string();
  auto r = RunScript(dir, "wait-idle\nscreenshot " + png + "\nquit\n", 900);
  ASSERT_EQ(r.status, 0) << r.err;
  Image img = ReadPng(png);
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  ASSERT_EQ(img.rgba.size(), static_cast<size_t>(kWidth * kHeight * 4));
  ScreenReport report = ReadReport(png + ".txt");
  auto [sx, sy] = report.start;
  ASSERT_TRUE(sx > 0 && sx < kWidth && sy > 0 && sy < kHeight) << sx << "," << sy;
  // The start marker is drawn unlit in the first theme's start colour.
  EXPECT_TRUE(Near(img.At(sx, sy), testing::ShippedTheme(0).colStart, 6 / 255.0f))
      << Show(img.At(sx, sy));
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
                     "screenshot " +
                         before +
                         "\n"
                         "drag-slot 0 0 0 40\n"
                         "wait-idle\n"
                         "swipe forward 180 20\n"
                         "wait-idle\n"
                         "screenshot " +
                         after + "\nquit\n",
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

TEST_F(GameBinaryTest, AFreshPlayerSeesTheSplashTapsIsTaughtHoleOneAndGoesOnToHoleTwo) {
  const std::string shot = (dir / "shot").string();
  // Each gesture once the game is at rest, and a few frames more for the tutorial's checks.
  std::string script =
      "wait-seconds 2\nscreenshot " + shot + "-splash.png\nwait-idle\nscreenshot " + shot +
      "-prepare.png\ntap\nwait-idle\nscreenshot " + shot +
      "-intro.png\ntap\nwait-idle\nwait-seconds 1.333\n" + "screenshot " + shot + "-prompt.png\n";
  for (const char* g : {"drag-slot 0 0 0", "swipe forward 180", "swipe right 180",
                        "swipe forward 180", "swipe right 180", "swipe forward 180"})
    script += std::string(g) + "\nwait-idle\nwait-seconds 0.15\nwait-idle\n";
  script += "screenshot " + shot + "-solved.png\ntap\nwait-idle\nwait-seconds 1\nscreenshot " +
            shot + "-hole2.png\nquit\n";
  std::ofstream(dir / "first-run.txt") << script;
  auto r = RunProcess(
      testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "30000", "--script",
                          (dir / "first-run.txt").string(), "--data-dir", (dir / "data").string()}),
      "", testing::X11Env());
  ASSERT_EQ(r.status, 0) << r.err;
  const Palette theme = testing::ShippedTheme(0);  // a fresh save shows the first theme

  // The splash: the headphones notice, white, on its dark cover.
  Image splash = ReadPng(shot + "-splash.png");
  ASSERT_EQ(splash.width, kWidth);
  EXPECT_TRUE(Near(splash.At(10, 10), theme.colGradientTop)) << Show(splash.At(10, 10));
  int white = 0;
  for (int y = kHeight * 4 / 10; y < kHeight * 6 / 10; y += 2)
    for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 2)
      white += Near(splash.At(x, y), Color::White(), 0.1f);
  EXPECT_GT(white, 100);
  ScreenReport atSplash = ReadReport(shot + "-splash.png.txt");
  EXPECT_EQ(atSplash.state, 0);

  // Waiting for the tap: the cover is gone and the board of hole 1 shows around its start tile.
  ScreenReport prepare = ReadReport(shot + "-prepare.png.txt");
  EXPECT_EQ(prepare.state, 1);
  EXPECT_EQ(prepare.hole, 1);
  Image ready = ReadPng(shot + "-prepare.png");
  EXPECT_TRUE(Near(ready.At(prepare.start.first, prepare.start.second), theme.colStart, 6 / 255.0f))
      << Show(ready.At(prepare.start.first, prepare.start.second));

  // The tap opens the introduction; once its last line is in, a press begins play.
  EXPECT_EQ(ReadReport(shot + "-intro.png.txt").state, 2);
  EXPECT_NE(testing::ReadWhole(shot + "-intro.png.ui.txt").find("INTRO_4"), std::string::npos);

  // After that press the first prompt points at the start tile: its ring over it, its label above.
  ScreenReport prompt = ReadReport(shot + "-prompt.png.txt");
  EXPECT_EQ(prompt.state, 5);
  ASSERT_EQ(prompt.prompts.size(), 1u);
  auto [px, py] = prompt.prompts[0];
  EXPECT_LE(std::abs(px - prompt.start.first) + std::abs(py - prompt.start.second), 3);
  Image pointed = ReadPng(shot + "-prompt.png");
  // The label's band (nearly opaque) over the cream land: its colour, give or take the blend.
  int labelPixels = 0;
  for (int y = py - 90; y < py - 55; ++y)
    for (int x = px - 60; x < px + 60; ++x)
      labelPixels += Near(pointed.At(x, y), theme.colUIBack_Tutorials, 0.1f);
  EXPECT_GT(labelPixels, 1500);

  // Solved, then a tap: hole 2 is being played, its start tile on screen.
  EXPECT_EQ(ReadReport(shot + "-solved.png.txt").state, 6);
  ScreenReport two = ReadReport(shot + "-hole2.png.txt");
  EXPECT_EQ(two.hole, 2);
  EXPECT_EQ(two.state, 5);
  auto [sx, sy] = two.start;
  ASSERT_TRUE(sx > 0 && sx < kWidth && sy > 0 && sy < kHeight) << sx << "," << sy;
  Image hole2 = ReadPng(shot + "-hole2.png");
  EXPECT_TRUE(Near(hole2.At(sx, sy), theme.colStart, 6 / 255.0f)) << Show(hole2.At(sx, sy));
}

TEST_F(GameBinaryTest, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
  auto r =
      RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                  BREVANT_GAME_PATH, "--frames", "5", "--data-dir", (dir / "data").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  const std::vector<std::string> own = OwnLines(r.err);
  ASSERT_EQ(own.size(), 1u) << r.err;
  EXPECT_NE(own[0].find("no display"), std::string::npos) << r.err;
  EXPECT_NE(own[0].find("brevant-cli play"), std::string::npos) << r.err;
}

TEST_F(GameBinaryTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  // The player is told on the terminal, the file named; the reason is in the log file of the data
  // folder. A device that takes no bytes and a pipe no one reads are refused at once, not written
  // to (an empty file, or a hang).
  ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0644), 0);
  for (const std::string& png : {(dir / "missing-folder" / "out.png").string(),
                                 std::string("/dev/full"), (dir / "pipe.png").string()}) {
    SCOPED_TRACE(png);
    std::filesystem::remove(dir / "data" / "brevant.log");
    auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "2", "--screenshot", png,
                                            "--data-dir", (dir / "data").string()}),
                        "", testing::X11Env());
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("brevant: the screenshot " + png + " could not be written"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    std::ifstream log(dir / "data" / "brevant.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("[error] Screenshot: cannot write"), std::string::npos) << text.str();
  }
}

// SIGINT ends the game as SIGTERM does, with its save on disk, even when it was started in the
// background of a script (which starts it with SIGINT ignored); a game that takes no notice plays
// on until the test's deadline.
TEST_F(GameBinaryTest, SigintAndSigtermQuitTheGameWithItsSave) {
  for (const char* signal : {"INT", "TERM"}) {
    SCOPED_TRACE(signal);
    const std::filesystem::path data = dir / (std::string("data-") + signal);
    // The signal goes once the game has written its first save, so it has set itself up.
    const std::string script =
        std::string("\"$1\" --hole 10 --mute --data-dir \"$2\" & game=$!\n") +
        "for i in $(seq 600); do [ -e \"$2/SaveGame.Data\" ] && break; "
        "sleep 0.1; done\n"
        "sleep 0.5; kill -" +
        signal + " $game; wait $game\n";
    auto r = RunProcess(
        testing::UnderXvfb({"/bin/bash", "-c", script, "game", BREVANT_GAME_PATH, data.string()}),
        "", testing::X11Env());
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string saved =
        RunProcess({BREVANT_CLI_PATH, "save", "decode", (data / "SaveGame.Data").string()}).out;
    EXPECT_NE(saved.find("\"hole\": 10,"), std::string::npos) << saved;
  }
}

TEST_F(GameBinaryTest, ASaveFileThatIsAFolderIsReportedInOneLineAndPlayGoesOnWithoutSaving) {
  std::filesystem::create_directories(dir / "data" / "SaveGame.Data");
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "5", "--data-dir",
                                          (dir / "data").string()}),
                      "", testing::X11Env());
  EXPECT_EQ(r.status, 0) << r.err;
  // The game's own line, whatever the sound and graphics libraries print as they start.
  const std::vector<std::string> own = OwnLines(r.err);
  ASSERT_EQ(own.size(), 1u) << r.err;
  EXPECT_EQ(own[0], "brevant: The save file " + (dir / "data" / "SaveGame.Data").string() +
                        " cannot be read (a folder); the game goes on without saving over it")
      << r.err;
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "SaveGame.Data"));
}

TEST_F(GameBinaryTest, ASecondGameOnADataFolderInUseSaysSoInOneLineAndExits) {
  const auto held = DataFolderLock::Acquire(dir / "data");  // as a game running there holds it
  ASSERT_EQ(held.outcome, DataFolderLock::Outcome::Taken) << held.message;
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "2", "--data-dir",
                                          (dir / "data").string()}),
                      "", testing::X11Env());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(OwnLines(r.err), std::vector<std::string>{"brevant: another game is already using "
                                                      "the data folder " +
                                                      (dir / "data").string()})
      << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir / "data" / "SaveGame.Data"));
}

// A language code is taken in any case and with a dash, as people write them: the game plays in
// it and says nothing of missing texts.
TEST_F(GameBinaryTest, ALanguageCodeInLowerCaseChoosesThatLanguage) {
  std::string png = (dir / "ja.png").string();
  std::string file = (dir / "script.txt").string();
  std::ofstream(file) << "wait-idle\nscreenshot " << png << "\nquit\n";
  auto r = RunProcess(
      testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "2", "--frames", "900", "--script", file,
                          "--data-dir", (dir / "data").string(), "--language", "ja"}),
      "", testing::X11Env());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err.find("no texts"), std::string::npos) << r.err;
  std::ifstream report(png + ".ui.txt");
  std::stringstream texts;
  texts << report.rdbuf();
  EXPECT_NE(texts.str().find("\u30DB\u30FC\u30EB 2"), std::string::npos)
      << texts.str();  // "Hole 2"
}

TEST_F(GameBinaryTest, BadFlagsGiveOneErrorLineTheUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"},
      {"--hole"},
      {"--hole", "0"},
      {"--hole", "-3"},
      {"--hole", "2x"},
      {"--frames", "ten"},
      {"--screenshot"},
      {"--data-dir", ""},
      {"extra"},
      {"--theme", "-1"},
      {"--daily", "2027-02-30"},
      {"--daily", "today"},
      {"--daily", "--hole", "3"},
      {"--hole", " 5"},                // a stray space
      {"--hole", "5", "--hole", "6"},  // a single-value option given twice
      {"--frames=0"},
      {"--language", "xx"},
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
  // The option is named in the error line.
  auto twice = RunProcess({BREVANT_GAME_PATH, "--break-seconds", "2", "--break-seconds=3"});
  EXPECT_EQ(twice.err.rfind("brevant: --break-seconds:", 0), 0u) << twice.err;
  auto version = RunProcess({BREVANT_GAME_PATH, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("brevant ") + BREVANT_VERSION + "\n");
  auto help = RunProcess({BREVANT_GAME_PATH, "--hole", "7", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: brevant"), std::string::npos);
  EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace brevant
