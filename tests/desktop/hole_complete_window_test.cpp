// The hole-complete screen after hole 7 on a real window under Xvfb, on a tall window and on tall
// and wide full screens: the title, the congratulation line, the share, leaderboard and Next
// buttons, the looping preview of the recorded finish, the friends' board and the settings' row
// each in a place of their own on the screen, and no tip of the HUD left over the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "support/run_process.h"
#include "ui/text/text_format.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::ReportedBox;
using testing::ReportedText;
using testing::RunProcess;

struct Screen {
  int width, height;
  bool fullscreen;
  // Tall screens play the shortest solution, which leaves a shape over and so earns the
  // congratulation line; the wide one plays the recorded solution by the keys.
  bool tall() const { return height > width; }
};

struct Block {
  std::string name;
  ReportedBox box;
};

bool Apart(const ReportedBox& a, const ReportedBox& b) {
  return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
         b.y + b.height <= a.y;
}

class HoleCompleteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-hole-complete");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// One screen a case, so CTest runs them side by side.
class HoleCompleteOnScreen : public HoleCompleteWindowTest,
                             public ::testing::WithParamInterface<Screen> {};

TEST_P(HoleCompleteOnScreen, EveryPartOfTheScreenHasItsOwnPlace) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const auto& english = *tables.Table("EN");
  const Screen s = GetParam();
  const std::string played =
      s.tall() ? testing::HoleSevensShortestSolution() : testing::SolutionByKeys(7, dir / "plan");
  ASSERT_FALSE(played.empty());
  const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
  // A player on hole 7 who has rated the game (so the share button is offered, not the rate
  // offer), signed in, with two friends near hole 7 on the campaign board.
  const std::filesystem::path data = dir / ("data-" + size), cloud = data / "cloud";
  testing::SaveOnHole(data, 7, [](SaveData& save) { save.beenRated = true; });
  ASSERT_FALSE(HasFatalFailure());
  std::ofstream(cloud / "signed-in");
  std::ofstream(cloud / "player.txt") << "me\tMe\n";
  std::ofstream(cloud / "friends.txt") << "ann\tAnn\nbob\tBob\n";
  std::ofstream(cloud / "leaderboard-campaign.txt") << "ann\t9\nbob\t6\n";
  const std::string png = (dir / (size + ".png")).string(),
                    script = (dir / (size + ".txt")).string();
  std::ofstream(script) << played << "wait-idle\nwait-seconds 2\nscreenshot " << png << "\nquit\n";
  std::vector<std::string> argv{BREVANT_GAME_PATH, "--hole",     "7",        "--mute",
                                "--frames",        "6000",       "--script", script,
                                "--data-dir",      data.string()};
  if (s.fullscreen) argv.push_back("--fullscreen");
  std::vector<std::string> env = testing::X11Env();
  env.push_back("LANG=C");
  auto r = RunProcess(testing::UnderXvfb(argv, s.fullscreen ? size : "1280x1024"), "", env);
  ASSERT_EQ(r.status, 0) << r.err;
  if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(png,
                               std::filesystem::path(keep) / ("hole-complete-" + size + ".png"),
                               std::filesystem::copy_options::overwrite_existing);

  const std::vector<ReportedText> lines = testing::ReadUiReportLines(png + ".ui.txt");
  auto texts = testing::ReadUiReport(png + ".ui.txt");
  auto pictures = testing::ReadUiReportPictures(png + ".ui.txt");
  ASSERT_TRUE(texts.count("NextHoleTitle")) << "hole 7 was not solved";
  EXPECT_EQ(texts["NextHoleTitle"].text, Format(english.at("NEXT_HOLE_SOLVED"), 7));
  EXPECT_EQ(texts["ShareButtonLabel"].text, english.at("NEXT_HOLE_SHARE"));
  EXPECT_EQ(texts["LeaderboardButtonLabel"].text, english.at("NEXT_HOLE_LEADERBOARD"));
  EXPECT_EQ(texts["NextButtonLabel"].text, english.at("NEXT_HOLE_NEXT"));
  EXPECT_EQ(texts["LeaderboardTitle"].text, english.at("FRIENDS"));
  if (s.tall()) {
    EXPECT_TRUE(texts.count("NextHoleBonus")) << "the spare shape's congratulation";
  }
  EXPECT_TRUE(pictures.count("ClipPreviewImage")) << "no preview of the recorded finish";
  // The HUD's tips point at buttons of the hole in play: none is left over the screen.
  for (const char* tip : {"HintTipLabel", "UndoTipLabel", "ResetTipLabel"})
    EXPECT_FALSE(texts.count(tip)) << tip;

  // The blocks the player reads, each within the screen and clear of every other: the screen's
  // own, the friends' rows (by their names), the HUD's heading and the settings' mode button.
  std::vector<Block> blocks;
  for (const char* name :
       {"NextHoleTitle", "NextHoleBonus", "ShareButtonLabel", "LeaderboardButtonLabel",
        "NextButtonLabel", "LeaderboardTitle", "HeadingText", "CampaignIcon", "DailyButtonLabel"})
    if (texts.count(name)) {
      const ReportedText& t = texts[name];
      blocks.push_back({name, {t.box[0], t.box[1], t.box[2], t.box[3]}});
    }
  int friends = 0;
  for (const ReportedText& t : lines)
    if (t.name == "Name")
      blocks.push_back({"Name " + t.text, {t.box[0], t.box[1], t.box[2], t.box[3]}}), ++friends;
  EXPECT_EQ(friends, 3) << "Ann, Bob and the player";
  if (pictures.count("ClipPreviewImage"))
    blocks.push_back({"ClipPreviewImage", pictures["ClipPreviewImage"]});
  EXPECT_TRUE(texts.count("DailyButtonLabel")) << "the settings' row with the daily's button";
  for (size_t i = 0; i < blocks.size(); ++i) {
    const ReportedBox& b = blocks[i].box;
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= s.width && b.y + b.height <= s.height)
        << blocks[i].name << " leaves the screen";
    for (size_t j = i + 1; j < blocks.size(); ++j)
      EXPECT_TRUE(Apart(b, blocks[j].box))
          << blocks[i].name << " and " << blocks[j].name << " overlap";
  }
  for (const ReportedText& t : lines) {
    EXPECT_FALSE(t.overflows) << t.name << ": " << t.text;
    EXPECT_FALSE(t.missing) << t.name << ": " << t.text;
  }
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, HoleCompleteOnScreen,
                         ::testing::Values(Screen{540, 960, false}, Screen{1080, 1920, true},
                                           Screen{1920, 1080, true}),
                         [](const ::testing::TestParamInfo<Screen>& screen) {
                           const Screen& s = screen.param;
                           return std::to_string(s.width) + "x" + std::to_string(s.height) +
                                  (s.fullscreen ? "Fullscreen" : "Window");
                         });

}  // namespace
}  // namespace brevant
