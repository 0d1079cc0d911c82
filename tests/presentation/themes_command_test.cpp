// brevant-cli themes: the shipped list with its unlock holes, a palette image that does not load
// named with exit status 1, and the colours a player must tell apart measured to every eye.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "presentation/palette_fixture.h"
#include "support/run_process.h"

namespace brevant {
namespace {

testing::ProcessResult RunThemes(const std::filesystem::path& contentDir) {
  return testing::RunProcess({BREVANT_CLI_PATH, "themes"}, "",
                             {"BREVANT_CONTENT_DIR=" + contentDir.string()});
}

TEST(ThemesCommand, ListsEveryShippedThemeWithItsUnlockHole) {
  auto r = RunThemes(AppPaths::ContentDir());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.err.empty()) << r.err;
  // Read the table as any JSON reader would, and find each theme's row: index, name, hole, image.
  std::ifstream in(AppPaths::Content("themes") / "themes.json");
  nlohmann::json table = nlohmann::json::parse(in);
  ASSERT_GE(table["themes"].size(), 8u);
  std::istringstream rows(r.out);
  std::string header;
  // The header line is read and dropped so that the first extraction below starts on the first
  // theme's row.
  std::getline(rows, header);
  for (size_t i = 0; i < table["themes"].size(); ++i) {
    const auto& t = table["themes"][i];
    size_t index = 99;
    std::string name, image;
    int hole = -1;
    // Extraction splits at white space, so this works only while names and image names are single
    // words; a name of two words would put its second word where the hole number is read and stop
    // the test.
    ASSERT_TRUE(rows >> index >> name >> hole >> image) << r.out;
    // Drops the rest of the row, so a further column would not be read as the next theme's index.
    rows.ignore(1000, '\n');
    EXPECT_EQ(index, i);
    EXPECT_EQ(name, t["name"].get<std::string>());
    EXPECT_EQ(hole, t["unlockHole"].get<int>());
    EXPECT_EQ(image, t["image"].get<std::string>());
  }
}

TEST(ThemesCommand, NamesEachImageThatDoesNotLoadAndExitsOne) {
  test::TempFolder content;
  std::filesystem::create_directories(content / "themes");
  const auto dir = content.path() / "themes";
  std::vector<std::uint8_t> good = test::EncodePng(test::BlankPalette(256, 160));
  test::WriteBytes(dir / "good.png", good);
  test::WriteBytes(dir / "cut.png", std::vector<std::uint8_t>(good.begin(), good.begin() + 60));
  test::WriteBytes(dir / "small.png",
                   test::EncodePng(test::BlankPalette(128, 40)));  // rows 3 and 4 missing
  std::ofstream(dir / "themes.json") << R"({"themes": [
    {"name": "Good", "image": "good.png", "unlockHole": 0},
    {"name": "Cut", "image": "cut.png", "unlockHole": 10},
    {"name": "Small", "image": "small.png", "unlockHole": 20},
    {"name": "Gone", "image": "gone.png", "unlockHole": 30}]})";
  auto r = RunThemes(content.path());
  EXPECT_EQ(r.status, 1);
  for (const char* image : {"cut.png", "small.png", "gone.png"})
    EXPECT_NE(r.err.find("palette image " + std::string(image)), std::string::npos) << image << "\n"
                                                                                    << r.err;
  EXPECT_EQ(r.err.find("good.png"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("Good"), std::string::npos) << r.out;

  std::filesystem::remove(dir / "themes.json");
  auto none = RunThemes(content.path());
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("themes.json"), std::string::npos) << none.err;
}

// Every shipped theme keeps its start, end, land and refused-move colours apart to normal and
// colour-blind eyes; a theme whose colours are all one is told pair by pair, and fails.
TEST(ThemesCommand, ChecksTheColoursAPlayerMustTellApartUnderEveryVision) {
  auto shipped = RunThemes(AppPaths::ContentDir());
  ASSERT_EQ(shipped.status, 0) << shipped.out << shipped.err;
  EXPECT_NE(shipped.out.find("normal deuteranopia   protanopia   tritanopia"), std::string::npos)
      << shipped.out;
  EXPECT_EQ(shipped.out.find("below the floor"), std::string::npos) << shipped.out;
  for (const char* pair : {"start/end", "start/land", "end/land", "refused/shape"})
    EXPECT_NE(shipped.out.find(std::string("Dusk         ") + pair), std::string::npos) << pair;

  test::TempFolder content;
  std::filesystem::create_directories(content / "themes");
  test::WriteBytes(content.path() / "themes" / "flat.png",
                   test::EncodePng(test::BlankPalette(256, 160)));
  std::ofstream(content.path() / "themes" / "themes.json")
      << R"({"themes": [{"name": "Flat", "image": "flat.png", "unlockHole": 0}]})";
  auto flat = RunThemes(content.path());
  EXPECT_EQ(flat.status, 1);
  size_t below = 0;
  for (size_t at = flat.out.find("below the floor"); at != std::string::npos;
       at = flat.out.find("below the floor", at + 1))
    ++below;
  EXPECT_EQ(below, 4u) << flat.out;
  EXPECT_NE(flat.err.find("4 colour pairs are closer than 20"), std::string::npos) << flat.err;
}

}  // namespace
}  // namespace brevant
