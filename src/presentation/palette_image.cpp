// Reading a theme's colours from the cells of its palette image.
#include "presentation/palette_image.h"

namespace brevant {

const PaletteCell kPaletteCells[22] = {
    {&Palette::colSwatch, 1, 2},
    {&Palette::colAmbient, 0, 2},
    {&Palette::colGradientTop, 2, 2},
    {&Palette::colGradientBottom, 3, 2},
    {&Palette::colLand, 5, 2},
    {&Palette::colLandComplete, 6, 2},
    {&Palette::colFog, 7, 0},
    {&Palette::colPieceOuter, 0, 0},
    {&Palette::colPieceInner, 1, 0},
    {&Palette::colHintTile, 2, 0},
    {&Palette::colPlacement, 3, 0},
    {&Palette::colDestination, 4, 0},
    {&Palette::colError, 5, 0},
    {&Palette::colUndo, 6, 0},
    {&Palette::colStart, 6, 4},
    {&Palette::colEnd, 7, 4},
    {&Palette::colBonusTile, 5, 4},
    {&Palette::colUIBack_Corners, 0, 4},
    {&Palette::colUIBack_Settings, 1, 4},
    {&Palette::colUIBack_NextHole, 2, 4},
    {&Palette::colUIBack_Tutorials, 3, 4},
    {&Palette::colUIBack_Bonus, 4, 4},
};

PaletteCellLayout PaletteCellLayoutForWidth(int width) {
  if (width == 256) return {32, 8, 16};
  if (width == 128) return {16, 4, 8};
  // Every other width gets 64-pixel cells, eight of which span 512 pixels; PaletteImageFits
  // refuses an image too small for them.
  return {64, 16, 32};
}

PalettePixel PaletteSamplePixel(const Texture2D& image, int column, int row) {
  PaletteCellLayout l = PaletteCellLayoutForWidth(image.width);
  // Rows count from the top but pixels from the bottom, hence the subtraction. In a 256x160 image,
  // cell (1, 2) gives x = 32 + 8 = 40 and y = 160 - 64 - 8 = 88, with its alpha at x = 56.
  return {column * l.cell + l.offset, image.height - row * l.cell - l.offset};
}

Color ReadPaletteColor(const Texture2D& image, int column, int row) {
  PalettePixel p = PaletteSamplePixel(image, column, row);
  int alphaX = p.x + PaletteCellLayoutForWidth(image.width).alphaOffset;
  // ColorPalette::MakeColor comes here without the fit check, so the bounds are tested again.
  if (!image.Contains(p.x, p.y) || !image.Contains(alphaX, p.y)) return Color::Clear();
  Color c = image.GetPixel(p.x, p.y);
  c.a = image.GetPixel(alphaX, p.y).r;
  return c;
}

bool PaletteImageFits(const Texture2D& image, std::string& error) {
  const int alphaOffset = PaletteCellLayoutForWidth(image.width).alphaOffset;
  for (const PaletteCell& cell : kPaletteCells) {
    PalettePixel p = PaletteSamplePixel(image, cell.column, cell.row);
    if (!image.Contains(p.x, p.y) || !image.Contains(p.x + alphaOffset, p.y)) {
      error = "a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
              " image has no pixel for cell (" + std::to_string(cell.column) + ", " +
              std::to_string(cell.row) + ")";
      return false;
    }
  }
  return true;
}

std::optional<Palette> ReadPaletteImage(const Texture2D& image, std::string& error) {
  if (!PaletteImageFits(image, error)) return std::nullopt;
  Palette p;
  for (const PaletteCell& cell : kPaletteCells)
    p.*cell.field = ReadPaletteColor(image, cell.column, cell.row);
  // Must follow the loop, which fills in the corner colour used here.
  p.colUIBack_BackBlocker = p.colUIBack_Corners.WithAlpha(0.85f);
  return p;
}

}  // namespace brevant
