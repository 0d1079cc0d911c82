// The rewarded break on a real window under Xvfb: the hint and skip keys, the offer's key, the
// full-screen card counting down over the board, and the skip it pays for played to a win and
// saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "persistence/local_save_file.h"
#include "persistence/save_archive.h"
#include "persistence/save_json_reader.h"
#include "platform/local/atomic_file.h"
#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

// Python (Pillow) reads a screenshot and prints, for each box "x0 y0 x1 y1" (from the top left),
// its mean brightness and its brightest pixel, 0 to 255.
std::vector<std::pair<double, int>> Brightness(const std::string& png,
                                               const std::vector<std::array<int, 4>>& boxes) {
  std::string arg;
  for (const auto& b : boxes)
    arg += std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + "," +
           std::to_string(b[3]) + ";";
  const char* script = R"(
import sys
from PIL import Image
img = Image.open(sys.argv[1]).convert('L')
for box in sys.argv[2].strip(';').split(';'):
    region = img.crop(tuple(int(v) for v in box.split(',')))
    values = list(region.getdata())
    print(sum(values) / len(values), max(values))
)";
  auto r = RunProcess({"/usr/bin/python3", "-c", script, png, arg});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::pair<double, int>> out;
  std::istringstream in(r.out);
  double mean = 0;
  int max = 0;
  while (in >> mean >> max) out.push_back({mean, max});
  return out;
}

TEST(BreakCardWindow, TheSkipsBreakCoversTheBoardCountsDownAndPaysForASkipThatWins) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("brevant-break-card-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string board = (dir / "board.png").string(), card = (dir / "card.png").string();
  const std::string script = (dir / "script.txt").string();
  // Waits are in game time, so a slow machine's longer frames change nothing: the card has faded
  // in long before its 5 s are up; then the break runs out and the skip plays to its win, and the
  // script waits for the hole-complete screen that win brings.
  // Three hints spend the hole's help, and the skip button takes the hint button's place.
  std::ofstream(script) << "wait-idle\nwait-seconds 0.333\nscreenshot " << board
                        << "\nkey H\nwait-seconds 0.167\nkey H\nwait-seconds 0.167\nkey "
                           "H\nwait-seconds 1\nkey K\nwait-seconds 0.083\nkey G\nwait-seconds 0.5\n"
                        << "screenshot " << card << "\nwait-shown NextHoleTitle\nwait-idle\nquit\n";
  auto r =
      RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--hole", "8", "--frames", "30000",
                                     "--script", script, "--data-dir", (dir / "data").string()}),
                 "", testing::X11Env());
  ASSERT_EQ(r.status, 0) << r.err;

  // Left of the card's texts, the board's sky and land; the middle of the countdown; the close
  // label.
  const std::vector<std::array<int, 4>> boxes = {
      {10, 380, 90, 560}, {230, 420, 310, 540}, {370, 20, 520, 70}};
  const auto before = Brightness(board, boxes), during = Brightness(card, boxes);
  ASSERT_EQ(before.size(), 3u);
  ASSERT_EQ(during.size(), 3u);
  EXPECT_LT(during[0].first, 80) << "the card's backdrop is dark";
  EXPECT_GT(before[0].first, during[0].first + 40) << "the board shows there without the card";
  EXPECT_LT(during[0].second - during[0].first, 40) << "and the backdrop is even";
  EXPECT_GT(during[1].second, 230) << "the seconds are drawn in white";
  EXPECT_GT(during[2].second, 200) << "so is the close label";

  // The break ran out, the skip it paid for played the recorded solution and won: spent and saved.
  const auto bytes = ReadWholeFile(dir / "data" / kSaveFileName);
  ASSERT_TRUE(bytes);
  const SaveReadResult saved = ReadSaveJson(UncompressString(*bytes));
  ASSERT_TRUE(saved.record) << saved.error;
  EXPECT_TRUE(saved.record->usedSkip);
  EXPECT_EQ(saved.record->adCountSkip, 1);
  EXPECT_TRUE(saved.record->lastSkipped);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brevant
