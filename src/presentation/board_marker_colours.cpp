// Making the board's markers stand out.
#include "presentation/board_marker_colours.h"

#include "presentation/colour_vision.h"
#include "presentation/palette.h"

namespace brevant {
namespace {

bool FarEnough(Color shown, Color ground, double normal, double dichromat) {
  for (Vision v : kVisions)
    if (SeenDifference(shown, ground, v) < (v == Vision::Normal ? normal : dichromat)) return false;
  return true;
}

}  // namespace

Color Over(Color c, Color ground, float alpha) {
  return Lerp(ground.WithAlpha(1), c.WithAlpha(1), alpha);
}

Color StandOut(Color c, Color ground, float alpha, Color against, double normal, double dichromat) {
  c = c.WithAlpha(1);
  // Away from the lightness of what it must part from: from a light land a darker marker, from a
  // dark one a lighter.
  const Color away = ToLab(against).l > 55 ? Color::Black() : Color::White();
  for (int step = 0; step <= 20; ++step) {
    const Color tried = Lerp(c, away, static_cast<float>(step) / 20);
    if (FarEnough(Over(tried, ground, alpha), against, normal, dichromat)) return tried;
  }
  return away;
}

BoardMarkerColours MarkerColoursFor(const Palette& theme) {
  BoardMarkerColours m;
  const Color land = theme.colLand;
  m.rollMarker = StandOut(theme.colPlacement, land, kMarkerFullAlpha, land, kMarkerContrast,
                          kMarkerContrastDichromat);
  m.hintTile = StandOut(theme.colUIBack_Corners, land, kHintTileAlpha, land, kMarkerContrast,
                        kMarkerContrastDichromat);
  // A drop spot is a laid tile tinted over the land: it must part from the land and, less far,
  // from the tiles laid round it.
  Color spot = StandOut(theme.colDestination, land, kMarkerFullAlpha, theme.colPieceOuter,
                        kMarkerContrast / 2, kMarkerContrastDichromat / 2);
  m.dropSpot =
      StandOut(spot, land, kMarkerFullAlpha, land, kMarkerContrast, kMarkerContrastDichromat);
  return m;
}

}  // namespace brevant
