// Reading the themes table and loading its images: the rules, damaged and missing images.
#include "presentation/theme_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "persistence/test_support.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "presentation/color_palette.h"
#include "presentation/palette_fixture.h"
#include "presentation/theme_content.h"

namespace brevant {
namespace {

// Builds themes tables as JSON text and follows them from parsing to a usable palette component.
// The first two tests call the parser alone, for accepted and refused tables. The last writes a
// table and image files to a temporary folder, loads them into a ColorPalette and initialises it,
// to show that themes with unreadable images disappear while the rest stay usable.
std::string Table(const std::string& themes) { return "{\"themes\": [" + themes + "]}"; }
// The hole is text placed without quotes, so a case can pass 2.5 or a quoted "12" to break the
// number rule. Nothing is escaped, so names must not contain quotes or backslashes.
std::string Theme(const std::string& name, const std::string& image, const std::string& hole) {
  return "{\"name\": \"" + name + "\", \"image\": \"" + image + "\", \"unlockHole\": " + hole + "}";
}

TEST(ThemeTable, ReadsThemesInOrderWithTheirUnlockHoles) {
  std::string error;
  auto t =
      ParseThemeTable(Table(Theme("Dusk", "dusk.png", "0") + "," + Theme("Moss", "moss.png", "12") +
                            "," + Theme("Ink", "ink.png", "40")),
                      error);
  ASSERT_TRUE(t) << error;
  ASSERT_EQ(t->themes.size(), 3u);
  EXPECT_EQ(t->themes[1].name, "Moss");
  EXPECT_EQ(t->themes[2].image, "ink.png");
  EXPECT_EQ(t->themeHoleUnlocks(), (std::vector<int>{0, 12, 40}));
}

TEST(ThemeTable, RefusesTablesThatBreakTheRules) {
  struct Case {
    const char* why;
    std::string text;
    const char* errorPart;
  };
  const std::string first = Theme("Dusk", "dusk.png", "0") + ",";
  const Case cases[] = {
      {"not JSON", "{\"themes\": [", "not a JSON object"},
      {"no themes", "{}", "non-empty array"},
      {"empty list", Table(""), "non-empty array"},
      {"theme 0 not free", Table(Theme("Dusk", "dusk.png", "5")), "unlockHole must be 0"},
      {"same hole twice",
       Table(first + Theme("A", "a.png", "10") + "," + Theme("B", "b.png", "10")),
       "theme 2 must unlock at a later hole"},
      {"holes out of order",
       Table(first + Theme("A", "a.png", "20") + "," + Theme("B", "b.png", "10")),
       "theme 2 must unlock"},
      {"negative hole", Table(first + Theme("A", "a.png", "-3")), "outside"},
      {"fractional hole", Table(first + Theme("A", "a.png", "2.5")), "whole-number"},
      {"hole as text", Table(first + Theme("A", "a.png", "\"12\"")), "whole-number"},
      {"no name", Table(first + "{\"image\": \"a.png\", \"unlockHole\": 3}"),
       "theme 1 needs a name"},
      {"image in a folder", Table(first + Theme("A", "../a.png", "3")), "theme 1 needs an image"},
      {"absolute image", Table(first + Theme("A", "/etc/a.png", "3")), "needs an image"},
      {"not a png", Table(first + Theme("A", "a.jpg", "3")), "needs an image"},
      {"hidden file", Table(first + Theme("A", ".png", "3")), "needs an image"},
      {"entry not an object", Table(first + "3"), "theme 1 is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string error;
    EXPECT_FALSE(ParseThemeTable(c.text, error));
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
  }
}

TEST(ThemeContent, AnImageThatCannotBeReadIsLeftOutWithItsTheme) {
  test::TempFolder dir;
  Texture2D good = test::BlankPalette(256, 160);
  test::PaintCell(good, 0, 0, test::ByteColor(200, 10, 10));
  std::vector<std::uint8_t> png = test::EncodePng(good);
  test::WriteBytes(dir / "good.png", png);
  test::WriteBytes(dir / "cut.png",
                   std::vector<std::uint8_t>(
                       png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)));
  test::WriteBytes(dir / "text.png", {'h', 'e', 'l', 'l', 'o'});
  {
    std::ofstream(dir / "themes.json")
        << Table(Theme("Good", "good.png", "0") + "," + Theme("Cut", "cut.png", "10") + "," +
                 Theme("Text", "text.png", "20") + "," + Theme("Gone", "missing.png", "30") + "," +
                 Theme("Again", "good.png", "40"));
  }
  Log::Clear();
  Scene scene;
  auto* palette = scene.CreateObject("ColorPalette")->AddComponent<ColorPalette>();
  ASSERT_TRUE(LoadThemeContent(dir.path(), *palette));
  EXPECT_EQ(palette->paletteTextures.size(), 2u);
  EXPECT_EQ(palette->paletteUnlockHoles, (std::vector<int>{0, 40}));
  for (const char* name : {"Cut", "Text", "Gone"})
    EXPECT_TRUE(Log::Contains(std::string("theme ") + name + " skipped", LogLevel::Error)) << name;
  palette->Initialise();
  ASSERT_EQ(palette->ThemeCount(), 2);
  EXPECT_EQ(palette->palettes[1].colPieceOuter, test::ByteColor(200, 10, 10));
  EXPECT_EQ(palette->ThemeUnlockedAt(40), 1);

  // Without a table nothing changes.
  std::filesystem::remove(dir / "themes.json");
  EXPECT_FALSE(LoadThemeContent(dir.path(), *palette));
  EXPECT_EQ(palette->paletteTextures.size(), 2u);
  EXPECT_TRUE(Log::Contains("cannot read the themes table", LogLevel::Error));
}

}  // namespace
}  // namespace brevant
