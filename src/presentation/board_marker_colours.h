// The colours the board's markers wear in a theme, each made to stand out from what it lies on,
// to normal and to colour-blind eyes: the roll markers beside the shape, the drop spots (the
// tiles the next shape may go on) and the hint tiles of the known path.
#pragma once

#include "platform/math/color.h"
#include "puzzle/board.h"

namespace brevant {

struct Palette;

// How far apart, in CIEDE2000, a marker at its full alpha lies from the land under it: 20 is the
// common floor for markers told apart at a glance (a marker at its faint alpha keeps half of it),
// and 10 for eyes without one kind of cone, whose colours come closer.
inline constexpr double kMarkerContrast = 20, kMarkerContrastDichromat = 10;

struct BoardMarkerColours {
  Color rollMarker;  // the theme's placement colour, made to stand out from the land
  Color dropSpot;    // the theme's destination colour, made to stand out from land and laid tiles
  Color hintTile;    // the theme's corner colour, made to stand out from the land
};
BoardMarkerColours MarkerColoursFor(const Palette& theme);

// `c` moved step by step towards black or white, whichever lies further from `against`, until,
// laid over `ground` at `alpha`, it differs from `against` by `normal` to normal eyes and by
// `dichromat` to each dichromacy (or it is black or white). Alpha is ignored and returned at 1.
Color StandOut(Color c, Color ground, float alpha, Color against, double normal, double dichromat);

// What a colour laid over `ground` at `alpha` shows.
Color Over(Color c, Color ground, float alpha);

}  // namespace brevant
