// The board's markers stand out in every shipped theme, to normal and colour-blind eyes: the roll
// markers and the hint tiles from the land, the drop spots from the land and the laid tiles.
#include "presentation/board_marker_colours.h"

#include <gtest/gtest.h>

#include "presentation/colour_vision.h"
#include "support/shipped_themes.h"

namespace brevant {
namespace {

double Least(Color a, Color b) {
  double least = 1e9;
  for (Vision v : kVisions)
    if (v != Vision::Normal) least = std::min(least, SeenDifference(a, b, v));
  return least;
}

TEST(BoardMarkerColours, EveryMarkerStandsOutInEveryTheme) {
  const auto themes = testing::ShippedThemes();
  ASSERT_GE(themes.size(), 8u);
  int faintBefore = 0;
  for (const auto& t : themes) {
    SCOPED_TRACE(t.entry.name);
    const Palette& p = t.palette;
    const BoardMarkerColours m = MarkerColoursFor(p);
    const Color land = p.colLand;
    const Color roll = Over(m.rollMarker, land, kMarkerFullAlpha);
    const Color spot = Over(m.dropSpot, land, kMarkerFullAlpha);
    const Color hint = Over(m.hintTile, land, kHintTileAlpha);
    for (auto [what, shown] :
         {std::pair{"roll marker", roll}, {"drop spot", spot}, {"hint", hint}}) {
      SCOPED_TRACE(what);
      EXPECT_GE(DeltaE2000(shown, land), kMarkerContrast);
      EXPECT_GE(Least(shown, land), kMarkerContrastDichromat);
    }
    // At the faint end of their pulse the markers still keep half of it.
    EXPECT_GE(DeltaE2000(Over(m.rollMarker, land, kMarkerFaintAlpha), land), kMarkerContrast / 2);
    EXPECT_GE(DeltaE2000(Over(m.dropSpot, land, kMarkerFaintAlpha), land), kMarkerContrast / 2);
    // A drop spot is not taken for one of the tiles laid round it.
    EXPECT_GE(DeltaE2000(spot, p.colPieceOuter), kMarkerContrast / 2);
    // The markers as the themes gave them, at the alphas they were drawn at (0.3 at the peak of
    // the pulse, 0.2 for hint tiles): the themes where one of them all but vanished.
    if (DeltaE2000(Over(p.colPlacement, land, 0.3f), land) < kMarkerContrast ||
        DeltaE2000(Over(p.colDestination, land, 0.3f), land) < kMarkerContrast ||
        DeltaE2000(Over(p.colUIBack_Corners, land, 0.2f), land) < kMarkerContrast)
      ++faintBefore;
  }
  EXPECT_GT(faintBefore, 0) << "the check could not fail";
}

TEST(BoardMarkerColours, AColourThatStandsOutAlreadyIsKeptAndOneThatDoesNotIsDarkenedOrLightened) {
  const Color cream{0.9f, 0.88f, 0.82f}, night{0.1f, 0.1f, 0.15f};
  const Color red{0.8f, 0.1f, 0.1f};
  EXPECT_EQ(StandOut(red, cream, 1, cream, 20, 10), red);
  // A pale grey on cream is darkened; on a night-blue land a dark blue is lightened.
  const Color grey = StandOut({0.8f, 0.8f, 0.8f}, cream, 0.9f, cream, 20, 10);
  EXPECT_LT(grey.r, 0.8f);
  EXPECT_GE(DeltaE2000(Over(grey, cream, 0.9f), cream), 20);
  const Color blue = StandOut({0.15f, 0.15f, 0.3f}, night, 0.9f, night, 20, 10);
  EXPECT_GT(blue.g, 0.15f);
  EXPECT_GE(DeltaE2000(Over(blue, night, 0.9f), night), 20);
}

}  // namespace
}  // namespace brevant
