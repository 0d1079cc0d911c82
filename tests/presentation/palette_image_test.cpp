// Reading theme colours out of palette images: sample pixels, every named cell, refusals.
#include "presentation/palette_image.h"

#include <gtest/gtest.h>

#include <string>

#include "presentation/palette_fixture.h"

namespace brevant {
namespace {

using test::BlankPalette;
using test::ByteColor;
using test::PaintCell;
using test::SetPixel;

struct SampleCase {
  int width, height, column, row;
  int x, y, alphaX;  // expected pixels, y from the bottom
};

// Quarter-cell insets: 128 wide has 16-pixel cells read 4 in (alpha 8 further); 256 wide 32/8/16;
// any other width 64/16/32.
const SampleCase kSampleCases[] = {
    {128, 80, 1, 2, 20, 80 - 36, 28},  // cell (1, 2): 16 + 4, 80 − 32 − 4
    {256, 160, 6, 4, 6 * 32 + 8, 160 - 4 * 32 - 8, 6 * 32 + 24},
    {256, 160, 0, 0, 8, 160 - 8, 24},
    {512, 320, 7, 0, 7 * 64 + 16, 320 - 16, 7 * 64 + 48},
    {600, 300, 3, 4, 3 * 64 + 16, 300 - 4 * 64 - 16, 3 * 64 + 48},
};

TEST(PaletteImage, ReadsColourAndAlphaFromTheirExactPixels) {
  for (const SampleCase& c : kSampleCases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Only the two expected pixels carry anything: any other read gives black.
    Texture2D t = BlankPalette(c.width, c.height);
    SetPixel(t, c.x, c.y, ByteColor(10, 20, 30));
    SetPixel(t, c.alphaX, c.y, ByteColor(99, 1, 2));
    EXPECT_EQ(ReadPaletteColor(t, c.column, c.row), ByteColor(10, 20, 30, 99));
  }
}

// Each named colour's cell as the theme artist lays it out.
struct NamedCell {
  const char* name;
  Color Palette::*field;
  int column, row;
};
const NamedCell kLayout[] = {
    {"colSwatch", &Palette::colSwatch, 1, 2},
    {"colAmbient", &Palette::colAmbient, 0, 2},
    {"colGradientTop", &Palette::colGradientTop, 2, 2},
    {"colGradientBottom", &Palette::colGradientBottom, 3, 2},
    {"colFog", &Palette::colFog, 7, 0},
    {"colLand", &Palette::colLand, 5, 2},
    {"colLandComplete", &Palette::colLandComplete, 6, 2},
    {"colPieceOuter", &Palette::colPieceOuter, 0, 0},
    {"colPieceInner", &Palette::colPieceInner, 1, 0},
    {"colPlacement", &Palette::colPlacement, 3, 0},
    {"colDestination", &Palette::colDestination, 4, 0},
    {"colError", &Palette::colError, 5, 0},
    {"colUndo", &Palette::colUndo, 6, 0},
    {"colStart", &Palette::colStart, 6, 4},
    {"colEnd", &Palette::colEnd, 7, 4},
    {"colBonusTile", &Palette::colBonusTile, 5, 4},
    {"colHintTile", &Palette::colHintTile, 2, 0},
    {"colUIBack_Corners", &Palette::colUIBack_Corners, 0, 4},
    {"colUIBack_Settings", &Palette::colUIBack_Settings, 1, 4},
    {"colUIBack_NextHole", &Palette::colUIBack_NextHole, 2, 4},
    {"colUIBack_Tutorials", &Palette::colUIBack_Tutorials, 3, 4},
    {"colUIBack_Bonus", &Palette::colUIBack_Bonus, 4, 4},
};

TEST(PaletteImage, EveryNamedColourComesFromItsOwnCell) {
  for (int width : {128, 256, 512}) {
    SCOPED_TRACE(width);
    Texture2D t = BlankPalette(width, width * 5 / 8);
    int i = 0;
    for (const NamedCell& n : kLayout) {
      ++i;
      PaintCell(t, n.column, n.row, ByteColor(i * 11, 250 - i * 7, (i * 37) % 256, 40 + i * 9));
    }
    std::string error;
    std::optional<Palette> p = ReadPaletteImage(t, error);
    ASSERT_TRUE(p) << error;
    i = 0;
    for (const NamedCell& n : kLayout) {
      ++i;
      EXPECT_EQ((*p).*n.field, ByteColor(i * 11, 250 - i * 7, (i * 37) % 256, 40 + i * 9))
          << n.name;
    }
    // Not read: the corners' colour, almost opaque.
    EXPECT_EQ(p->colUIBack_BackBlocker, p->colUIBack_Corners.WithAlpha(0.85f));
  }
}

TEST(PaletteImage, RefusesAnImageWithoutAPixelForEveryCell) {
  // The lowest row read is row 4 (y = height − 4·cell − inset ≥ 0); the rightmost alpha sample is
  // at 7·cell + inset + alphaOffset, which only images 497 wide or more hold in the 64-pixel
  // layout.
  struct SizeCase {
    int width, height;
    bool fits;
  };
  const SizeCase cases[] = {
      {256, 160, true}, {256, 136, true},  {256, 135, false}, {256, 8, false},
      {128, 68, true},  {128, 67, false},  {512, 272, true},  {512, 271, false},
      {497, 400, true}, {496, 400, false}, {64, 64, false},   {200, 1000, false},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Texture2D t = BlankPalette(c.width, c.height);
    std::string error;
    EXPECT_EQ(ReadPaletteImage(t, error).has_value(), c.fits) << error;
    if (!c.fits) {
      EXPECT_NE(error.find(std::to_string(c.width) + "x" + std::to_string(c.height)),
                std::string::npos);
    }
  }
  Texture2D empty(0, 0);
  std::string error;
  EXPECT_FALSE(ReadPaletteImage(empty, error));
  EXPECT_EQ(ReadPaletteColor(empty, 0, 0), Color::Clear());
}

}  // namespace
}  // namespace brevant
