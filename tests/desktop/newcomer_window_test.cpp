// A newcomer's first five holes in the real game under Xvfb, with the pointer alone: from a fresh
// data folder through the splash and the introduction, every shape dragged onto its spot and every
// roll a swipe of a tenth of the window's short side in a quarter second, as people swipe on a
// phone. No gesture may fail and no prompt may be left over a hole-complete screen.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

constexpr int kWidth = 540, kHeight = 960;

// What the game's screen report says beside a screenshot: the hole, the state and the prompts.
struct ScreenReport {
  int hole = 0, state = -1, prompts = 0;
};
ScreenReport ReadReport(const std::string& file) {
  ScreenReport r;
  std::istringstream in(testing::ReadWhole(file));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string what;
    words >> what;
    if (what == "hole") words >> r.hole;
    else if (what == "state") words >> r.state;
    else if (what == "prompt") ++r.prompts;
  }
  return r;
}

// A hole's shortest solution as brevant-cli solve prints it ("drop SLOT X Z [CONTACT]", "roll
// DIRECTION"), as the gestures of a player's finger.
std::vector<std::string> SolutionGestures(int hole, int swipePixels) {
  auto r = testing::RunProcess({BREVANT_CLI_PATH, "solve", "--hole", std::to_string(hole)});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> gestures;
  std::istringstream in(r.out);
  bool inSolution = false;
  for (std::string line; std::getline(in, line);) {
    if (line.find("a shortest solution") != std::string::npos) {
      inSolution = true;
      continue;
    }
    std::istringstream words(line);
    std::string verb;
    if (!inSolution || !(words >> verb)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    if (verb == "drop" && args.size() >= 3) {
      // Picked up and carried over in about half a second, the shape put where it stands with the
      // solution's cube on the cell (as the footprint shows it).
      gestures.push_back("drag-slot " + args[0] + " " + args[1] + " " + args[2] + " 0.5s " +
                         (args.size() > 3 ? args[3] : "0"));
    } else if (verb == "roll" && args.size() == 1) {
      gestures.push_back("swipe " + args[0] + " " + std::to_string(swipePixels) + " 0.25s");
    } else {
      inSolution = false;
    }
  }
  EXPECT_FALSE(gestures.empty()) << r.out;
  return gestures;
}

TEST(NewcomerWindow, AFreshPlayerSolvesHolesOneToFiveWithThePointerAloneAndNoGestureFails) {
  const std::filesystem::path dir = testing::TestFolder("brevant-newcomer");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const int swipe = static_cast<int>(std::lround(0.1 * std::min(kWidth, kHeight)));
  // The splash, the tap to begin, the introduction's closing tap, then play.
  std::string script = "wait-idle\ntap\nwait-idle\ntap\nwait-idle\n";
  // Each gesture once the game is at rest and the tutorial's checks (ten a second) have run.
  const std::string rest = "\nwait-idle\nwait-seconds 0.15\nwait-idle\n";
  for (int hole = 1; hole <= 5; ++hole) {
    for (const std::string& g : SolutionGestures(hole, swipe)) script += g + rest;
    // The hole-complete screen once it has come in; a tap goes on to the next hole.
    const std::string shot = (dir / ("done" + std::to_string(hole) + ".png")).string();
    script += "screenshot " + shot + "\ntap\nwait-idle\n";
  }
  script += "screenshot " + (dir / "after.png").string() + "\nquit\n";
  std::ofstream(dir / "newcomer.txt") << script;
  auto r = testing::RunProcess(
      testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "60000", "--script",
                          (dir / "newcomer.txt").string(), "--data-dir", (dir / "data").string()},
                         std::to_string(kWidth) + "x" + std::to_string(kHeight)),
      "", testing::X11Env());
  ASSERT_EQ(r.status, 0) << r.err;
  for (int hole = 1; hole <= 5; ++hole) {
    SCOPED_TRACE(hole);
    const ScreenReport done =
        ReadReport((dir / ("done" + std::to_string(hole) + ".png.txt")).string());
    EXPECT_EQ(done.hole, hole);
    EXPECT_EQ(done.state, 6) << "the hole-complete screen";
    EXPECT_EQ(done.prompts, 0) << "a prompt left on the hole-complete screen";
  }
  EXPECT_EQ(ReadReport((dir / "after.png.txt").string()).hole, 6);
  // Every gesture did what it was for: the game notes each one that did not.
  const std::string log = testing::ReadWhole((dir / "data" / "brevant.log").string());
  EXPECT_EQ(log.find("Board - gesture"), std::string::npos) << log;
  EXPECT_EQ(log.find("PlayScript"), std::string::npos) << log;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brevant
