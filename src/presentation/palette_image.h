// Reading a theme from its palette image: a grid of square cells, eight to a row, each holding
// one colour in its left half and that colour's alpha (as grey) in its right half.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/texture2d.h"
#include "presentation/palette.h"

namespace brevant {

// Where a colour is sampled inside its cell, by image width.
struct PaletteCellLayout {
  int cell;         // cell size in pixels
  int offset;       // the colour is read this far in from the cell's left and top edges
  int alphaOffset;  // the alpha is read this far right of the colour
};
PaletteCellLayout PaletteCellLayoutForWidth(int width);

// One colour of the theme and the cell (column, row from the top) it is read from.
struct PaletteCell {
  Color Palette::*field;
  int column, row;
};
// Every cell read, in reading order (the back-blocker colour is derived, not read).
extern const PaletteCell kPaletteCells[22];
inline constexpr int kPaletteColumns = 8;
inline constexpr int kPaletteRows = 5;

// Pixel coordinates (x from the left, y from the bottom) of the colour sample of a cell.
struct PalettePixel {
  int x, y;
};
PalettePixel PaletteSamplePixel(const Texture2D& image, int column, int row);

// The colour of cell (column, row): red, green and blue from its sample pixel, alpha from the
// red channel of the pixel alphaOffset to its right. Clear black when either lies outside.
Color ReadPaletteColor(const Texture2D& image, int column, int row);
// Whether every cell's two samples lie inside the image; `error` says which does not.
bool PaletteImageFits(const Texture2D& image, std::string& error);
// The theme of an image, or nothing (with `error`) when the image is too small for its cells.
std::optional<Palette> ReadPaletteImage(const Texture2D& image, std::string& error);

}  // namespace brevant
