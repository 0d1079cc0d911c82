// The game as a desktop program: a display that does not answer, and no font to write with.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

namespace fs = std::filesystem;
using testing::RunProcess;

class DesktopCitizenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("brevant-citizen-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "runtime");
    fs::permissions(dir / "runtime", fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// A display variable that names no running server must not leave SDL drawing into its
// invisible offscreen driver: one line, exit 1, and the data folder free for the next start.
TEST_F(DesktopCitizenTest, ADisplayThatDoesNotAnswerIsRefusedInOneLine) {
  const std::string data = (dir / "data").string();
  const std::string runtime = "XDG_RUNTIME_DIR=" + (dir / "runtime").string();
  const std::vector<std::vector<std::string>> environments = {
      {"DISPLAY=:987"},                     // no X server there
      {"WAYLAND_DISPLAY=brevant-stale-9"},  // a compositor that has gone
      {"DISPLAY=:987", "WAYLAND_DISPLAY=brevant-stale-9"},
  };
  for (const auto& environment : environments) {
    std::vector<std::string> argv = {"/usr/bin/env",    "-u", "DISPLAY",         "-u",
                                     "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", runtime};
    argv.insert(argv.end(), environment.begin(), environment.end());
    argv.insert(argv.end(), {BREVANT_GAME_PATH, "--frames", "5", "--data-dir", data});
    auto r = RunProcess(argv);
    SCOPED_TRACE(environment[0]);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("brevant: no display server answers", 0), 0u) << r.err;
  }
  // Asked for by name, the offscreen driver is the caller's choice (benchmarks, tests).
  auto asked = RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                           "SDL_VIDEODRIVER=offscreen", BREVANT_GAME_PATH, "--frames", "3",
                           "--no-splash", "--data-dir", data});
  EXPECT_EQ(asked.status, 0) << asked.err;
}

// With no font anywhere (none that fontconfig knows, none in Debian's folders) the game cannot
// show a word: it says so in a message box and on standard error, and exits 1.
TEST_F(DesktopCitizenTest, NoFontAtAllIsAMessageBoxAndExitOne) {
  fs::copy(BREVANT_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
  std::ofstream(dir / "content" / "fonts.json")
      << R"({"default": {"family": "DejaVu Sans", "lang": "en", "file": "nowhere/none.ttf"}})";
  fs::create_directories(dir / "no-fonts");
  std::ofstream(dir / "fonts.conf")
      << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << (dir / "no-fonts").string()
      << "</dir><cachedir>" << (dir / "cache").string() << "</cachedir></fontconfig>\n";
  // The box waits for the player: the script finds it by its title, presses Return on it and
  // reports the game's exit status.
  const std::string script =
      "\"$@\" & game=$!\n"
      "( sleep 40; kill $game 2>/dev/null ) & watchdog=$!\n"
      "for i in $(seq 1 300); do\n"
      "  box=$(xwininfo -root -tree | grep 'Brevant cannot show its texts' | awk '{print $1}')\n"
      "  [ -n \"$box\" ] && break; sleep 0.1\n"
      "done\n"
      "[ -n \"$box\" ] && echo box-shown && sleep 0.3 && xdotool key --window \"$box\" Return\n"
      "wait $game; status=$?; kill $watchdog 2>/dev/null; exit $status\n";
  auto r = RunProcess(testing::UnderXvfb({"/bin/bash", "-c", script, "game", BREVANT_GAME_PATH,
                                          "--frames", "30", "--data-dir", (dir / "data").string()}),
                      "",
                      {"SDL_VIDEODRIVER=x11", "FONTCONFIG_FILE=" + (dir / "fonts.conf").string(),
                       "BREVANT_CONTENT_DIR=" + (dir / "content").string()});
  EXPECT_NE(r.out.find("box-shown"), std::string::npos) << r.out << r.err;
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("brevant: Brevant found no installed font"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace brevant
