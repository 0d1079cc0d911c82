// Palette picks: introductions, caps per type and difficulty, the fallbacks, unrestricted picks.
#include <gtest/gtest.h>

#include "flow/lm.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// Shape templates that carry only their palette data.
class PaletteFixture : public ::testing::Test {
 protected:
  PaletteFixture() { lm = scene.CreateObject("LM")->AddComponent<LM>(); }

  // The order of the calls matters: a shape's index in levelShapes is the number a draw must give
  // to pick it. With minimumHole equal to the hole being built, the shape counts as introduced
  // there.
  Shape* Add(ShapeType t, ShapeDifficulty d, int minimumHole, int maxPer = 5) {
    Shape* s = scene.CreateTemplate(std::string(ToString(t)))->AddComponent<Shape>();
    s->shapeType = t;
    s->difficulty = d;
    s->minimumHole = minimumHole;
    s->maxPerPallette = maxPer;
    lm->levelShapes.push_back(s);
    return s;
  }
  // A seed whose first draw over `count` candidates is `index`.
  static int SeedWhoseFirstDrawIs(int index, int count) {
    // The search has no upper limit, so index must lie in 0 to count - 1; no draw can give another
    // value and the loop would not end.
    for (int seed = 1;; ++seed)
      if (SeedRandom(seed).GetRandom(0, count) == index) return seed;
  }

  Scene scene;
  LM* lm = nullptr;
};

TEST_F(PaletteFixture, IntroducedShapesComeFirstWithoutDrawsEvenOverTheirCap) {
  Add(ShapeType::Cube, ShapeDifficulty::Easy, 0);
  Shape* a = Add(ShapeType::L4, ShapeDifficulty::Medium, 7);
  Shape* b = Add(ShapeType::C4, ShapeDifficulty::Hard, 7);
  SeedRandom seed(3);
  // Both shapes with minimumHole 7 are due on hole 7 and fill the palette of two in levelShapes
  // order, so nothing is left to draw.
  std::vector<Shape*> p = lm->GetPalletteForHole(7, seed, 2, true);
  EXPECT_EQ(p, (std::vector<Shape*>{a, b}));
  EXPECT_EQ(seed.uses, 0);
  // Introduced shapes skip the caps but are still counted, so the counters match the palette.
  EXPECT_EQ(lm->numMedium, 1);
  EXPECT_EQ(lm->numHard, 1);
}

TEST_F(PaletteFixture, NoTypeExceedsItsCapWithRestrictions) {
  Add(ShapeType::Cube, ShapeDifficulty::Easy, 0, 1);
  Add(ShapeType::Rect2, ShapeDifficulty::Easy, 0, 2);
  // A cap of 5 is above the palette size of 3, so this type can fill the places the other two may
  // not take, and the palette still reaches full size.
  Add(ShapeType::Rect3, ShapeDifficulty::Easy, 0, 5);
  for (int s = 1; s < 200; ++s) {
    SeedRandom seed(s);
    std::vector<Shape*> p = lm->GetPalletteForHole(30, seed, 3, true);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_LE(LM::GetCountInPalette(ShapeType::Cube, p), 1);
    EXPECT_LE(LM::GetCountInPalette(ShapeType::Rect2, p), 2);
  }
}

TEST_F(PaletteFixture, MinimumHoleKeepsLaterShapesOut) {
  Add(ShapeType::Cube, ShapeDifficulty::Easy, 0);
  Add(ShapeType::Zig5, ShapeDifficulty::Easy, 40);
  for (int s = 1; s < 100; ++s) {
    SeedRandom seed(s);
    EXPECT_EQ(LM::GetCountInPalette(ShapeType::Zig5, lm->GetPalletteForHole(39, seed, 3, true)), 0);
  }
}

TEST_F(PaletteFixture, AMediumCandidateOverTheCapFallsBackEvenWhenOthersAreAllowed) {
  Shape* cube = Add(ShapeType::Cube, ShapeDifficulty::Easy, 0);
  Add(ShapeType::L4, ShapeDifficulty::Medium, 0);
  Add(ShapeType::Rect2, ShapeDifficulty::Easy, 0);
  // This shape is put in easyShapes only, not in levelShapes, so getting it back proves the pick
  // came from the fallback list.
  Shape* easy = scene.CreateTemplate("Easy")->AddComponent<Shape>();
  easy->shapeType = ShapeType::S3;
  lm->easyShapes = {easy};
  int seedNumber = SeedWhoseFirstDrawIs(1, 3);  // the L4
  for (auto [hole, expected] : {std::pair{4, cube}, std::pair{16, easy}}) {
    // Below hole 5 no medium shape is allowed; from hole 16 the cap is 2, so fill it first.
    std::vector<Shape*> current;
    if (hole == 16) {
      current = {lm->levelShapes[1], lm->levelShapes[1]};
      // The counter is set by hand because GetShapeForPalette is called directly here, and it must
      // agree with the two medium shapes in current.
      lm->numMedium = 2;
    } else {
      lm->numMedium = 0;
    }
    // Two L4s are below a type cap of 5, so it is the medium cap that refuses the third.
    lm->levelShapes[1]->maxPerPallette = 5;
    SeedRandom seed(seedNumber);
    EXPECT_EQ(lm->GetShapeForPalette(hole, true, current, seed), expected) << hole;
    // Hole 4 falls back to the cube without another draw; hole 16 spends a second draw on the
    // fallback list.
    EXPECT_EQ(seed.uses, hole > 15 ? 2 : 1);
  }
}

TEST_F(PaletteFixture, WithoutRestrictionsEveryPickIsOneDrawOverAllTemplates) {
  for (ShapeType t : {ShapeType::Cube, ShapeType::C4, ShapeType::O3})
    Add(t, ShapeDifficulty::Hard, 900, 1);
  SeedRandom seed(2053), mirror(2053);
  std::vector<Shape*> p = lm->GetPalletteForHole(50, seed, 3, false);
  ASSERT_EQ(p.size(), 3u);
  // The mirror has the same seed and is drawn once per pick in the same order, so it gives the
  // index behind each shape.
  for (Shape* s : p) EXPECT_EQ(s, lm->levelShapes[static_cast<size_t>(mirror.GetRandom(0, 3))]);
  EXPECT_EQ(seed.uses, 3);
}

TEST_F(PaletteFixture, CountInPaletteCountsByType) {
  Shape* a = Add(ShapeType::Cube, ShapeDifficulty::Easy, 0);
  Shape* b = Add(ShapeType::L3, ShapeDifficulty::Easy, 0);
  EXPECT_EQ(LM::GetCountInPalette(ShapeType::Cube, {a, b, a}), 2);
  EXPECT_EQ(LM::GetCountInPalette(ShapeType::T2, {a, b, a}), 0);
}

}  // namespace
}  // namespace brevant
