// The real game in a window under Xvfb: the HUD in English, Japanese and Arabic (each in its own
// script, Arabic right to left, every text inside its box, no glyph missing, the text drawn), and
// holes 1 and 2 solved with the keyboard alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "flow/lm.h"
#include "flow/play_world.h"
#include "persistence/gm.h"
#include "platform/app_paths.h"
#include "platform/headless/headless_driver.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "screenshot_image.h"
#include "support/run_process.h"
#include "ui/hud/keyboard_play.h"
#include "ui/text/text_format.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::ReadUiReport;
using testing::ReportedText;
using testing::RunProcess;
using testing::SolutionByKeys;

class HudWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-hud");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  testing::ProcessResult Run(const std::vector<std::string>& args, const std::string& script,
                             int frames) {
    std::string file = (dir / "script.txt").string();
    std::ofstream(file) << script;
    std::vector<std::string> argv{
        BREVANT_GAME_PATH,      "--frames", std::to_string(frames), "--script", file, "--data-dir",
        (dir / "data").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = testing::X11Env();
    env.push_back("LANG=C");
    return RunProcess(testing::UnderXvfb(argv), "", env);
  }
  std::filesystem::path dir;
};

class HudInLanguage : public HudWindowTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HudInLanguage, EveryTextOfTheHudReadsWhole) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const std::string language = GetParam();
  std::string png = (dir / (std::string(language) + ".png")).string();
  auto r = Run({"--hole", "5", "--language", language},
               "wait-idle\nwait-seconds 1.5\nscreenshot " + png + "\nquit\n", 600);
  ASSERT_EQ(r.status, 0) << r.err;
  if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
    std::filesystem::copy_file(
        png, std::filesystem::path(keep) / ("hud-" + std::string(language) + ".png"),
        std::filesystem::copy_options::overwrite_existing);
  auto texts = ReadUiReport(png + ".ui.txt");
  const auto& table = *tables.Table(language);
  ASSERT_TRUE(texts.count("HeadingText") && texts.count("HintButtonLabelText") &&
              texts.count("HintTipLabel"));
  EXPECT_EQ(texts["HeadingText"].text, FormatText(table.at("SS_HEADING_CAMPAIGN"), {"5"}));
  EXPECT_EQ(texts["HintButtonLabelText"].text, table.at("HINT"));
  EXPECT_EQ(texts["HintTipLabel"].text, table.at("TIP_HINT"));
  testing::Image img = testing::ReadPng(png);
  ASSERT_EQ(img.width, 540);
  for (const auto& [name, t] : texts) {
    SCOPED_TRACE(name + ": " + t.text);
    EXPECT_FALSE(t.overflows);
    EXPECT_FALSE(t.missing);
    // The ink lies inside the box.
    EXPECT_GE(t.ink[0], t.box[0] - 1);
    EXPECT_LE(t.ink[0] + t.ink[2], t.box[0] + t.box[2] + 1);
  }
  for (const char* label : {"HintButtonLabelText", "HintTipLabel"}) {
    const ReportedText& t = texts[label];
    EXPECT_EQ(t.rtl, std::string(language) == "AR") << label;
    // The text is drawn: near-white pixels within its ink.
    int bright = 0;
    for (int y = t.ink[1]; y < t.ink[1] + t.ink[3]; ++y)
      for (int x = t.ink[0]; x < t.ink[0] + t.ink[2]; ++x) {
        Color c = img.At(x, y);
        if (c.r > 0.85f && c.g > 0.85f && c.b > 0.85f) ++bright;
      }
    EXPECT_GT(bright, t.ink[2] * t.ink[3] / 25) << label;
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, HudInLanguage, ::testing::Values("EN", "JA", "AR"),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

// One hole a case, so CTest plays the two side by side.
class KeysSolveHole : public HudWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeysSolveHole, WithTheKeyboardAlone) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const auto& english = *tables.Table("EN");
  const int hole = GetParam();
  std::string keys = SolutionByKeys(hole, dir / "plan");
  if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
    std::ofstream(std::filesystem::path(keep) / ("keys-hole" + std::to_string(hole) + ".txt"))
        << keys;
  ASSERT_FALSE(keys.empty());
  // Keys only: no drag, no swipe.
  EXPECT_EQ(keys.find("drag"), std::string::npos);
  EXPECT_EQ(keys.find("swipe"), std::string::npos);
  std::string png = (dir / "solved.png").string();
  auto r = Run({"--hole", std::to_string(hole)},
               keys + "wait-seconds 0.5\nscreenshot " + png + "\nquit\n", 5000);
  ASSERT_EQ(r.status, 0) << r.err;
  // The hole-complete screen names the solved hole and offers the way on.
  auto texts = ReadUiReport(png + ".ui.txt");
  ASSERT_TRUE(texts.count("NextHoleTitle")) << keys;
  EXPECT_EQ(texts["NextHoleTitle"].text, Format(english.at("NEXT_HOLE_SOLVED"), hole)) << keys;
  EXPECT_EQ(texts["NextButtonLabel"].text, english.at("NEXT_HOLE_NEXT")) << keys;
}

INSTANTIATE_TEST_SUITE_P(HolesOneAndTwo, KeysSolveHole, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Hole" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace brevant
