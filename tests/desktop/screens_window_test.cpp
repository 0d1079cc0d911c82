// The screens around a hole on a real window under Xvfb: the hole-complete screen after a scripted
// win and the pause menu over it, in English and Japanese, the next hole reached from the
// keyboard; the skip panel and the hint offer in English and Arabic. Every text inside its box,
// in its own script, no glyph missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "flow/flow_game.h"
#include "flow/lm.h"
#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "support/run_process.h"
#include "ui/text/text_format.h"
#include "window_play.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

using testing::ReadUiReport;
using testing::ReportedText;

// The texts of a screenshot's UI report, by object name.
std::map<std::string, ReportedText> Texts(const std::string& png) {
  return ReadUiReport(png + ".ui.txt");
}

// The hole and level state a screenshot's screen report names.
int HoleOf(const std::string& png) {
  std::istringstream in(testing::ReadWhole(png + ".txt"));
  for (std::string word; in >> word;)
    if (word == "hole" && in >> word) return std::stoi(word);
  return 0;
}

class ScreensWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing::TestFolder("brevant-screens");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  testing::ProcessResult Run(const std::vector<std::string>& args, const std::string& script,
                             const std::filesystem::path& data) {
    const std::string file = (dir / "script.txt").string();
    std::ofstream(file) << script;
    std::vector<std::string> argv{BREVANT_GAME_PATH, "--frames",   "6000", "--script", file,
                                  "--data-dir",      data.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = testing::X11Env();
    env.push_back("LANG=C");
    return RunProcess(testing::UnderXvfb(argv), "", env);
  }
  void Keep(const std::string& png, const std::string& as) {
    if (const char* keep = std::getenv("BREVANT_KEEP_SCREENSHOTS"))
      std::filesystem::copy_file(png, std::filesystem::path(keep) / as,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  // Every text on the screenshot inside its box with every glyph, right to left exactly in Arabic.
  void ExpectReadable(const std::map<std::string, ReportedText>& texts,
                      const std::string& language) {
    for (const auto& [name, t] : texts) {
      SCOPED_TRACE(name + ": " + t.text);
      EXPECT_FALSE(t.overflows);
      EXPECT_FALSE(t.missing);
    }
    for (const char* rtlLabel :
         {"PauseResumeButtonLabel", "SkipGoButtonLabel", "WatchAdHintsButtonLabel"})
      if (texts.count(rtlLabel)) {
        EXPECT_EQ(texts.at(rtlLabel).rtl, language == "AR") << rtlLabel;
      }
  }

  std::filesystem::path dir;
};

class HoleCompleteAndPauseScreens : public ScreensWindowTest,
                                    public ::testing::WithParamInterface<std::string> {};

TEST_P(HoleCompleteAndPauseScreens,
       TheHoleCompleteScreenAfterAWinThePauseMenuOverItAndNextByTheKeys) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  // Keys alone, from the first pick to Next.
  const std::string solve = testing::SolutionByKeys(7, dir / "plan");
  ASSERT_FALSE(solve.empty());
  ASSERT_EQ(solve.find("drag"), std::string::npos);
  const std::string language = GetParam();
  const auto& table = *tables.Table(language);
  const std::string next = (dir / (language + "-next.png")).string(),
                    pause = (dir / (language + "-pause.png")).string(),
                    after = (dir / (language + "-after.png")).string();
  // Down moves the keys off the pointer (nothing is below Next), Enter presses Next.
  const std::string script =
      solve + "wait-idle\nwait-seconds 0.5\nscreenshot " + next +
      "\nkey Escape\nwait-idle\nscreenshot " + pause +
      "\nkey Escape\nwait-idle\nkey Down\nkey Return\nwait-idle\nwait-seconds 1\nscreenshot " +
      after + "\nquit\n";
  auto r = Run({"--hole", "7", "--language", language}, script, dir / (language + "-data"));
  ASSERT_EQ(r.status, 0) << r.err;
  Keep(next, "next-hole-" + language + ".png");
  Keep(pause, "pause-" + language + ".png");

  auto onScreen = Texts(next);
  EXPECT_EQ(HoleOf(next), 7);
  EXPECT_EQ(onScreen["NextHoleTitle"].text, Format(table.at("NEXT_HOLE_SOLVED"), 7));
  EXPECT_EQ(onScreen["NextButtonLabel"].text, table.at("NEXT_HOLE_NEXT"));
  EXPECT_EQ(onScreen["LeaderboardButtonLabel"].text, table.at("NEXT_HOLE_LEADERBOARD"));
  EXPECT_FALSE(onScreen.count("PauseTitle"));
  ExpectReadable(onScreen, language);

  auto paused = Texts(pause);
  EXPECT_EQ(paused["PauseTitle"].text, table.at("PAUSED"));
  EXPECT_EQ(paused["PauseResumeButtonLabel"].text, table.at("PAUSE_RESUME"));
  EXPECT_EQ(paused["PauseQuitButtonLabel"].text, table.at("PAUSE_QUIT"));
  ExpectReadable(paused, language);

  EXPECT_EQ(HoleOf(after), 8);
  EXPECT_FALSE(Texts(after).count("NextButtonLabel"));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, HoleCompleteAndPauseScreens, ::testing::Values("EN", "JA"),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

class SkipAndOfferScreens : public ScreensWindowTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(SkipAndOfferScreens, TheSkipPanelAndTheHintOffer) {
  LocalizationStore tables({AppPaths::Content("text"), "EN", false});
  const std::string language = GetParam();
  const auto& table = *tables.Table(language);
  // Saves on hole 7: one with its three hints used (the skip button takes the hint button's
  // place), one with no hints left (the hint button opens the offer).
  auto saveOn7 = [](const std::filesystem::path& data, int hints, int hintCount) {
    test::FlowGame g(data, data / "cloud");
    ASSERT_TRUE(g.world->StartCampaignHole(7, false));
    g.gm().saveData.hints = hints;
    g.gm().saveData.hintCount = hintCount;
    g.gm().SaveGame(false, true);
    g.gm().WaitForSaves();
  };
  const std::filesystem::path skipData = dir / (language + "-skip-data"),
                              offerData = dir / (language + "-offer-data");
  saveOn7(skipData, 5, 3);
  saveOn7(offerData, 0, 0);
  const std::string skip = (dir / (language + "-skip.png")).string(),
                    offer = (dir / (language + "-offer.png")).string();
  auto r = Run({"--hole", "7", "--language", language},
               "wait-idle\nwait-seconds 0.5\nkey K\nwait-idle\nwait-seconds 0.167\nscreenshot " +
                   skip + "\nkey Escape\nwait-idle\nquit\n",
               skipData);
  ASSERT_EQ(r.status, 0) << r.err;
  r = Run({"--hole", "7", "--language", language},
          "wait-idle\nwait-seconds 0.5\nkey H\nwait-idle\nwait-seconds 0.167\nscreenshot " + offer +
              "\nquit\n",
          offerData);
  ASSERT_EQ(r.status, 0) << r.err;
  Keep(skip, "skip-" + language + ".png");
  Keep(offer, "offer-" + language + ".png");

  auto skipTexts = Texts(skip);
  EXPECT_EQ(skipTexts["SkipTitle"].text, table.at("SKIP_TITLE"));
  EXPECT_EQ(skipTexts["SkipGoButtonLabel"].text, table.at("SKIP_GO"));
  EXPECT_EQ(skipTexts["SkipCloseButtonLabel"].text, table.at("PANEL_CLOSE"));
  ExpectReadable(skipTexts, language);

  auto offerTexts = Texts(offer);
  EXPECT_EQ(offerTexts["OfferHeading"].text, table.at("OUT OF HINTS"));
  EXPECT_EQ(offerTexts["WatchAdHintsButtonLabel"].text, table.at("WATCHAD"));
  ExpectReadable(offerTexts, language);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, SkipAndOfferScreens, ::testing::Values("EN", "AR"),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                           return language.param;
                         });

}  // namespace
}  // namespace brevant
