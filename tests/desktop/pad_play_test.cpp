// The real game played with a game controller: a virtual one made through SDL, whose presses
// reach the game through SDL's game controller events as a real pad's do. Holes 1 to 3 are solved
// with its buttons, the d-pad and the left stick alone, and the key help then names its buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "support/run_process.h"
#include "ui/text/text_format.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

class PadPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-pad");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  testing::ProcessResult Run(int hole, const std::string& script) {
    const std::string file = (dir / "script.txt").string();
    std::ofstream(file) << script;
    std::vector<std::string> env = testing::X11Env();
    env.push_back("LANG=C");
    return testing::RunProcess(
        testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "6000", "--script", file, "--data-dir",
                            (dir / "data").string(), "--hole", std::to_string(hole)}),
        "", env);
  }
  std::filesystem::path dir;
};

// One hole a case, so CTest plays the three side by side.
class PadSolvesHole : public PadPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(PadSolvesHole, WithAGameControllerAlone) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const auto& english = *tables.Table("EN");
  const int hole = GetParam();
  const std::string pad = testing::SolutionByPad(hole, dir / "plan");
  ASSERT_FALSE(pad.empty());
  // The controller alone: no pointer gesture, no key.
  for (const char* other : {"drag", "swipe", "tap", "key ", "tab-to"})
    EXPECT_EQ(pad.find(other), std::string::npos) << other;
  EXPECT_NE(pad.find("pad Stick"), std::string::npos) << "the stick rolls too";
  const std::string png = (dir / "solved.png").string();
  auto r = Run(hole, pad + "wait-seconds 0.5\nscreenshot " + png + "\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto texts = testing::ReadUiReport(png + ".ui.txt");
  ASSERT_TRUE(texts.count("NextHoleTitle")) << pad;
  EXPECT_EQ(texts["NextHoleTitle"].text, Format(english.at("NEXT_HOLE_SOLVED"), hole));
  std::ifstream log(dir / "data" / "brevant.log");
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("game controller"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(HolesOneToThree, PadSolvesHole, ::testing::Values(1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Hole" + std::to_string(param.param);
                         });

TEST_F(PadPlayTest, TheKeyHelpNamesThePadsButtonsOnceAPadWasUsed) {
  const std::string keysPng = (dir / "keys.png").string(), padPng = (dir / "pad.png").string();
  auto r = Run(2, "wait-idle\nkey F1\nwait-seconds 0.6\nscreenshot " + keysPng +
                      "\nkey F1\nwait-seconds 0.6\npad Back\nwait-seconds 0.6\nscreenshot " +
                      padPng + "\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto keys = testing::ReadUiReport(keysPng + ".ui.txt");
  auto pad = testing::ReadUiReport(padPng + ".ui.txt");
  ASSERT_TRUE(keys.count("Keys_KEYS_PICK") && pad.count("Keys_KEYS_PICK"));
  EXPECT_EQ(keys["Keys_KEYS_PICK"].text, "1 \u2013 5");
  EXPECT_EQ(pad["Keys_KEYS_PICK"].text, "LB   RB");
  EXPECT_EQ(pad["Keys_KEYS_DROP"].text, "A");
  EXPECT_EQ(pad["Keys_KEYS_UNDO"].text, "Y");
  // A row the pad has no button for names the keyboard's key.
  EXPECT_EQ(pad["Keys_KEYS_MUTE"].text, "M");
}

}  // namespace
}  // namespace brevant
