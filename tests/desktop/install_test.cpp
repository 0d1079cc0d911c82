// The installed game: `cmake --install` into a prefix that is then moved elsewhere, as a package
// or a copied folder would be, and both programs run from there on their installed content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

namespace fs = std::filesystem;
using testing::RunProcess;

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("brevant-install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    auto r = RunProcess(
        {BREVANT_CMAKE, "--install", BREVANT_BUILD_DIR, "--prefix", (root / "staged").string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // Moved after installing: nothing may lean on the path it was installed to.
    fs::rename(root / "staged", root / "moved");
    prefix = root / "moved";
  }
  void TearDown() override { fs::remove_all(root); }
  // The environment of a player's shell: no content folder named.
  static std::vector<std::string> Env() { return {"BREVANT_CONTENT_DIR=", "SDL_VIDEODRIVER=x11"}; }
  fs::path root, prefix;
};

// What a packager checks: the files where desktops and tools look, each valid.
void ExpectDesktopIntegration(const fs::path& prefix) {
  for (const char* file :
       {"share/applications/org.brevant.Brevant.desktop",
        "share/metainfo/org.brevant.Brevant.metainfo.xml",
        "share/icons/hicolor/scalable/apps/org.brevant.Brevant.svg",
        "share/icons/hicolor/256x256/apps/org.brevant.Brevant.png", "share/man/man6/brevant.6",
        "share/man/man6/brevant-cli.6", "share/doc/brevant/COPYING", "share/doc/brevant/NOTICE"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  auto entry = RunProcess({"/usr/bin/desktop-file-validate",
                           (prefix / "share/applications/org.brevant.Brevant.desktop").string()});
  EXPECT_EQ(entry.status, 0) << entry.out << entry.err;
  EXPECT_TRUE(entry.out.empty() && entry.err.empty()) << "hints or warnings: " << entry.out;
  // The metadata, checked with the desktop entry and icons beside it as a software centre sees
  // them (no network: its addresses are the project's own).
  auto tree = RunProcess({"/usr/bin/appstreamcli", "validate-tree", "--no-net", prefix.string()});
  EXPECT_EQ(tree.status, 0) << tree.out << tree.err;
  EXPECT_NE(tree.out.find("Validation was successful"), std::string::npos) << tree.out;
  EXPECT_EQ(tree.out.find("W:"), std::string::npos) << tree.out;
  EXPECT_EQ(tree.out.find("E:"), std::string::npos) << tree.out;
  // The name and comment in every language the game speaks.
  const std::string text =
      testing::ReadWhole((prefix / "share/applications/org.brevant.Brevant.desktop").string());
  for (const char* lang :
       {"fr", "de", "it", "es", "pt", "zh_TW", "zh_CN", "ja", "ko", "ru", "ar"}) {
    EXPECT_NE(text.find(std::string("\nName[") + lang + "]="), std::string::npos) << lang;
    EXPECT_NE(text.find(std::string("\nComment[") + lang + "]="), std::string::npos) << lang;
  }
  // The manual pages read without a warning.
  for (const char* page : {"brevant.6", "brevant-cli.6"}) {
    const std::string file = (prefix / "share/man/man6" / page).string();
    auto man = RunProcess({"/bin/sh", "-c", "man --warnings -l \"$0\" | col -b", file});
    EXPECT_EQ(man.status, 0) << page << man.err;
    EXPECT_TRUE(man.err.empty()) << page << man.err;
    EXPECT_NE(man.out.find("SYNOPSIS"), std::string::npos) << page;
  }
}

TEST_F(InstallTest, TheLayoutHasTheProgramsContentDesktopEntryIconsMetadataAndManuals) {
  for (const char* file : {"bin/brevant", "bin/brevant-cli", "share/brevant/shapes.json",
                           "share/brevant/generation.json"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  ExpectDesktopIntegration(prefix);
}

// A distribution's games layout (Debian's: the data directory share/games) keeps the content
// there, and the desktop entry, icons and metadata under share/, where desktops look. The tree is
// configured, not built: its desktop files and content install without the programs, and the
// programs it would build look for their content in share/games/brevant.
TEST_F(InstallTest, AGamesLayoutPutsTheContentUnderGamesAndTheDesktopFilesWhereDesktopsLook) {
  const fs::path build = root / "games-build";
  auto configure = RunProcess({BREVANT_CMAKE, "-S", BREVANT_SOURCE_DIR, "-B", build.string(),
                               "-DCMAKE_INSTALL_DATADIR=share/games", "-DBREVANT_TESTS=OFF",
                               "-DBREVANT_BENCH=OFF"});
  ASSERT_EQ(configure.status, 0) << configure.out << configure.err;
  const fs::path games = root / "games";
  for (const char* component : {"desktop", "content"}) {
    auto r = RunProcess({BREVANT_CMAKE, "--install", build.string(), "--component", component,
                         "--prefix", games.string()});
    ASSERT_EQ(r.status, 0) << component << r.out << r.err;
  }
  ExpectDesktopIntegration(games);
  EXPECT_TRUE(fs::is_regular_file(games / "share/games/brevant/shapes.json"));
  EXPECT_FALSE(fs::exists(games / "share/games/applications"));
  EXPECT_FALSE(fs::exists(games / "share/games/icons"));
  EXPECT_FALSE(fs::exists(games / "share/brevant"));
  const std::string commands = testing::ReadWhole((build / "compile_commands.json").string());
  const size_t definition = commands.find("BREVANT_CONTENT_FROM_BIN=");
  ASSERT_NE(definition, std::string::npos);
  EXPECT_EQ(commands.find("../share/games/brevant", definition), definition + 29)
      << commands.substr(definition, 60);
}

TEST_F(InstallTest, TheMovedToolReadsTheInstalledContent) {
  auto built = testing::RunCli({"hole", "5"});
  auto installed = RunProcess({(prefix / "bin/brevant-cli").string(), "hole", "5"}, "", Env());
  ASSERT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(installed.out, built.out);
  // Without its installed content the tool fails naming that folder: it did not fall back on
  // the source tree it was built from.
  fs::remove(prefix / "share/brevant/shapes.json");
  auto missing = RunProcess({(prefix / "bin/brevant-cli").string(), "hole", "5"}, "", Env());
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find((prefix / "share/brevant/shapes.json").string()), std::string::npos)
      << missing.err;
}

TEST_F(InstallTest, TheMovedGameRunsFramesOnTheInstalledContent) {
  fs::path data = root / "data";
  auto argv = [&] {
    return testing::UnderXvfb({(prefix / "bin/brevant").string(), "--hole", "5", "--frames", "30",
                               "--data-dir", data.string()},
                              "540x960");
  };
  auto r = RunProcess(argv(), "", Env());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  fs::remove(prefix / "share/brevant/generation.json");
  auto missing = RunProcess(argv(), "", Env());
  EXPECT_NE(missing.status, 0) << "ran without its installed content";
  EXPECT_NE(missing.err.find((prefix / "share/brevant/generation.json").string()),
            std::string::npos)
      << missing.err;
}

}  // namespace
}  // namespace brevant
