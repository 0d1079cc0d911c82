// The menus in the real game's window under Xvfb, in English and Arabic: the settings and the
// theme picker reached from the keyboard, and the friends' leaderboard with two friends' pictures
// beside a hole solved with the keys. Every text inside its box with every letter drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "puzzle/level_flow_state.h"
#include "screenshot_image.h"
#include "support/run_process.h"
#include "ui/text/language_code.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::ReadUiReport;
using testing::ReadUiReportLines;
using testing::ReportedText;
using testing::RunProcess;

void ExpectAllFit(const std::vector<ReportedText>& lines) {
  for (const ReportedText& t : lines) {
    SCOPED_TRACE(t.name + ": " + t.text);
    EXPECT_FALSE(t.overflows);
    EXPECT_FALSE(t.missing);
  }
}

class MenusWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-menus");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  testing::ProcessResult Run(const std::vector<std::string>& args, const std::string& script,
                             int frames, const std::filesystem::path& data) {
    std::string file = (dir / "script.txt").string();
    std::ofstream(file) << script;
    std::vector<std::string> argv{BREVANT_GAME_PATH, "--frames", std::to_string(frames),
                                  "--script",        file,       "--data-dir",
                                  data.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = testing::X11Env();
    env.push_back("LANG=C");
    return RunProcess(testing::UnderXvfb(argv), "", env);
  }
  void Keep(const std::string& png, const std::string& name) {
    if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  std::filesystem::path dir;
};

class SettingsAndThemesInLanguage : public MenusWindowTest,
                                    public ::testing::WithParamInterface<std::string> {};

TEST_P(SettingsAndThemesInLanguage, TheSettingsAndTheThemePickerFromTheKeyboard) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const std::string language = GetParam();
  const auto& table = *tables.Table(language);
  const std::string settings = (dir / ("settings-" + language + ".png")).string();
  const std::string themes = (dir / ("themes-" + language + ".png")).string();
  // Tab to the HUD's buttons, down to the gear, Enter; back out (to the HUD's first button), down
  // and right to the themes button.
  const std::string script =
      "wait-idle\nwait-seconds 0.5\nkey Tab\nwait-seconds 0.083\nkey Down\nwait-seconds 0.083\nkey "
      "Return\nwait-seconds 1\n"
      "screenshot " +
      settings +
      "\nkey Escape\nwait-seconds 1\nkey Down\nwait-seconds 0.083\nkey Right\nwait-seconds "
      "0.083\nkey Return\n"
      "wait-seconds 1\nscreenshot " +
      themes + "\nquit\n";
  auto r = Run({"--hole", "20", "--language", language}, script, 1500, dir / ("data-" + language));
  ASSERT_EQ(r.status, 0) << r.err;
  Keep(settings, "settings-" + language + ".png");
  Keep(themes, "themes-" + language + ".png");

  auto onSettings = ReadUiReport(settings + ".ui.txt");
  ASSERT_TRUE(onSettings.count("SettingsTitle") && onSettings.count("ResetRowLabel") &&
              onSettings.count("MusicSliderText"));
  EXPECT_EQ(onSettings["SettingsTitle"].text, table.at("SETTINGS"));
  EXPECT_EQ(onSettings["ResetRowLabel"].text, table.at("RESET_GAME"));
  EXPECT_EQ(onSettings["SettingsTitle"].rtl, language == "AR");
  ExpectAllFit(ReadUiReportLines(settings + ".ui.txt"));
  // The card is drawn over a dimmed board, in the theme's colours: its middle is the card's back.
  testing::Image shot = testing::ReadPng(settings);
  ASSERT_EQ(shot.width, 540);

  auto onThemes = ReadUiReport(themes + ".ui.txt");
  ASSERT_TRUE(onThemes.count("ThemesTitle"));
  EXPECT_EQ(onThemes["ThemesTitle"].text, table.at("THEMES"));
  EXPECT_EQ(onThemes.count("SettingsTitle"), 0u) << "the settings card is closed";
  // At hole 20 the first three themes are open and the fourth names the hole that opens it.
  ASSERT_TRUE(onThemes.count("Theme3Label"));
  EXPECT_NE(onThemes["Theme3Label"].text.find("30"), std::string::npos);
  EXPECT_EQ(onThemes.count("Theme4Label"), 0u);
  ExpectAllFit(ReadUiReportLines(themes + ".ui.txt"));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, SettingsAndThemesInLanguage, ::testing::Values("EN", "AR"),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

TEST_F(MenusWindowTest,
       AScriptedPlayerChangesTheLanguageAndTheThemeFromTheMenusAndBothSurviveARestart) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const auto& ja = *tables.Table("JA");
  const std::filesystem::path data = dir / "data";
  const std::string before = (dir / "before.png").string(), after = (dir / "after.png").string(),
                    again = (dir / "again.png").string();
  // Settings; down past the two sliders to the language; Japanese is four rows down the page;
  // close; down and right to the themes button; the second theme.
  const std::string keys =
      "wait-idle\nwait-seconds 0.5\nscreenshot " + before +
      "\nkey Tab\nwait-seconds 0.083\nkey Down\nwait-seconds 0.083\nkey Return\nwait-seconds "
      "0.667\nkey "
      "Down\nwait-seconds 0.083\nkey Down\nwait-seconds 0.083\n"
      "key Return\nwait-seconds 0.667\nkey Down\nwait-seconds 0.083\nkey Down\nwait-seconds "
      "0.083\nkey "
      "Down\nwait-seconds 0.083\nkey Down\nwait-seconds 0.083\n"
      "key Return\nwait-seconds 0.667\nkey Escape\nwait-seconds 0.667\nkey Down\nwait-seconds "
      "0.083\nkey "
      "Right\nwait-seconds 0.083\nkey Return\nwait-seconds 0.667\n"
      "key Right\nwait-seconds 0.083\nkey Return\nwait-seconds 1.5\nscreenshot " +
      after + "\nquit\n";
  auto r = Run({"--hole", "20"}, keys, 1500, data);
  ASSERT_EQ(r.status, 0) << r.err;
  auto r2 = Run({"--hole", "20"}, "wait-idle\nwait-seconds 1\nscreenshot " + again + "\nquit\n",
                1000, data);
  ASSERT_EQ(r2.status, 0) << r2.err;
  Keep(after, "changed.png");
  Keep(again, "changed-restarted.png");

  // The save holds both, as unzip reads it.
  const std::string saved =
      RunProcess({"/usr/bin/unzip", "-p", (data / "SaveGame.Data").string()}).out;
  EXPECT_NE(saved.find("\"selectedTheme\": 1"), std::string::npos) << saved.substr(0, 400);
  EXPECT_NE(saved.find("\"opt_launguage\": " + std::to_string(static_cast<int>(LanguageCode::JA))),
            std::string::npos);
  for (const std::string& png : {after, again}) {
    SCOPED_TRACE(png);
    auto texts = ReadUiReport(png + ".ui.txt");
    ASSERT_TRUE(texts.count("HintButtonLabelText"));
    EXPECT_EQ(texts["HintButtonLabelText"].text, ja.at("HINT"));
  }
  // The heading band over the board shows the theme: changed by the choice, the same after the
  // restart.
  testing::Image a = testing::ReadPng(before), b = testing::ReadPng(after),
                 c = testing::ReadPng(again);
  EXPECT_FALSE(testing::Near(a.At(4, 4), b.At(4, 4), 8 / 255.0f)) << testing::Show(a.At(4, 4));
  EXPECT_TRUE(testing::Near(b.At(4, 4), c.At(4, 4), 4 / 255.0f))
      << testing::Show(b.At(4, 4)) << testing::Show(c.At(4, 4));
}

TEST_F(MenusWindowTest, TheResetAnsweredYesStartsTheGameAgainOnTheTutorialHole) {
  const std::filesystem::path data = dir / "data";
  const std::string png = (dir / "reset.png").string();
  // Settings; down the main page to the reset (nine rows below the music, the shipped settings
  // naming no support mail or store page); up from the safe no to the yes.
  std::string keys =
      "wait-idle\nwait-seconds 0.5\nkey Tab\nwait-seconds 0.083\nkey Down\nwait-seconds 0.083\nkey "
      "Return\nwait-seconds 0.667\n";
  for (int i = 0; i < 9; ++i) keys += "key Down\nwait-seconds 0.05\n";
  keys +=
      "key Return\nwait-seconds 0.667\nkey Up\nwait-seconds 0.083\nkey Return\nwait-seconds "
      "2\nwait-idle\nwait-seconds 0.5\nscreenshot " +
      png + "\nquit\n";
  auto r = Run({"--hole", "9"}, keys, 3000, data);
  ASSERT_EQ(r.status, 0) << r.err;
  Keep(png, "reset.png");
  // The new game waits for its first tap on hole 1, the tutorial.
  const std::string screen = testing::ReadWhole(png + ".txt");
  EXPECT_NE(screen.find("hole 1\n"), std::string::npos) << screen;
  EXPECT_NE(screen.find("state " + std::to_string(static_cast<int>(GameState::Prepare)) + "\n"),
            std::string::npos)
      << screen;
  const std::string saved =
      RunProcess({"/usr/bin/unzip", "-p", (data / "SaveGame.Data").string()}).out;
  EXPECT_NE(saved.find("\"hole\": 1,"), std::string::npos) << saved.substr(0, 400);
}

class FriendsLeaderboardInLanguage : public MenusWindowTest,
                                     public ::testing::WithParamInterface<std::string> {};

TEST_P(FriendsLeaderboardInLanguage,
       TheFriendsLeaderboardBesideASolvedHoleShowsTwoFriendsPictures) {
  const std::filesystem::path data = dir / "data", cloud = data / "cloud";
  std::filesystem::create_directories(cloud / "pictures");
  // Two pictures by another program's PNG writer: a flat orange and a flat blue.
  const char* pictures = R"(
import sys
from PIL import Image
Image.new('RGB', (96, 96), (230, 120, 40)).save(sys.argv[1] + '/ann.png')
Image.new('RGB', (80, 80), (40, 110, 230)).save(sys.argv[1] + '/dan.png')
open(sys.argv[1] + '/bob.png', 'w').write('not a picture\n')
)";
  ASSERT_EQ(RunProcess({"/usr/bin/python3", "-c", pictures, (cloud / "pictures").string()}).status,
            0);
  std::ofstream(cloud / "signed-in");
  std::ofstream(cloud / "player.txt") << "me\tMe\n";
  std::ofstream(cloud / "friends.txt")
      << "ann\tAnn\tann.png\nbob\tBob\tbob.png\ncat\tCat\ndan\tDan\tdan.png\n";
  std::ofstream(cloud / "leaderboard-campaign.txt") << "ann\t7\nbob\t6\ncat\t2\ndan\t8\n";
  // The hole-complete screen offers the leaderboards from hole 4 on.
  const std::string keys = testing::SolutionByKeys(5, dir / "plan");
  ASSERT_FALSE(keys.empty());
  const std::string language = GetParam();
  const std::string png = (dir / ("leaderboard-" + language + ".png")).string();
  std::filesystem::remove(data / "SaveGame.Data");
  auto r = Run({"--hole", "5", "--language", language},
               keys + "wait-seconds 2\nscreenshot " + png + "\nquit\n", 5000, data);
  ASSERT_EQ(r.status, 0) << r.err;
  Keep(png, "leaderboard-" + language + ".png");
  const std::string log = testing::ReadWhole((data / "brevant.log").string());
  EXPECT_NE(log.find("the picture bob.png of bob is skipped"), std::string::npos);

  std::vector<std::string> names;
  std::vector<ReportedText> nameLines;
  for (const ReportedText& t : ReadUiReportLines(png + ".ui.txt"))
    if (t.name == "Name") {
      names.push_back(t.text);
      nameLines.push_back(t);
    }
  ASSERT_EQ(names.size(), 5u);
  // Best first: Dan 8, Ann 7, Bob 6; the player at the hole played, 5, over Cat's 2.
  EXPECT_EQ(names[0], "Dan");
  EXPECT_EQ(names[1], "Ann");
  EXPECT_EQ(names[2], "Bob");
  EXPECT_EQ(names[4], "Cat");
  ExpectAllFit(ReadUiReportLines(png + ".ui.txt"));
  // The picture sits before the name in reading order (left of it, or right of it in Arabic,
  // whose rows read from the right): Dan's blue and Ann's orange are drawn there; Bob's damaged
  // one gives way to the drawn placeholder, which is neither.
  testing::Image shot = testing::ReadPng(png);
  const bool rightToLeft = language == "AR";
  auto pictureAt = [&](const ReportedText& name) {
    const int x = rightToLeft ? name.box[0] + name.box[2] + 30 : name.box[0] - 30,
              y = name.box[1] + name.box[3] / 2 - 14;  // inside the picture's top half
    return shot.At(x, y);
  };
  EXPECT_TRUE(
      testing::Near(pictureAt(nameLines[0]), Color::FromBytes(40, 110, 230, 255), 12 / 255.0f))
      << testing::Show(pictureAt(nameLines[0]));
  EXPECT_TRUE(
      testing::Near(pictureAt(nameLines[1]), Color::FromBytes(230, 120, 40, 255), 12 / 255.0f))
      << testing::Show(pictureAt(nameLines[1]));
  EXPECT_FALSE(
      testing::Near(pictureAt(nameLines[2]), Color::FromBytes(230, 120, 40, 255), 40 / 255.0f));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, FriendsLeaderboardInLanguage, ::testing::Values("EN", "AR"),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

}  // namespace
}  // namespace brevant
