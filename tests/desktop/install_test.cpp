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

TEST_F(InstallTest, TheLayoutHasTheProgramsContentDesktopEntryAndIcon) {
  for (const char* file : {"bin/brevant", "bin/brevant-cli", "share/brevant/shapes.json",
                           "share/brevant/generation.json", "share/applications/brevant.desktop",
                           "share/icons/hicolor/scalable/apps/brevant.svg",
                           "share/icons/hicolor/256x256/apps/brevant.png"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  auto r = RunProcess(
      {"/usr/bin/desktop-file-validate", (prefix / "share/applications/brevant.desktop").string()});
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(r.out.empty() && r.err.empty()) << "hints or warnings: " << r.out << r.err;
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
