// Difficulty curves, the caps read from them, sequence counts and yielding.
#include <gtest/gtest.h>

#include "flow/lm.h"
#include "generation/difficulty_curves.h"
#include "generation/lm_generation.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

// Pins the numbers that grade a hole by its position in the campaign, from the curve arithmetic up
// to the limits read from it. The curve tests come first because the caps and the path buffer rest
// on that interpolation. Sequence limits are asked of a free function, and the pause rhythm of an
// LM in a bare scene, since its counter lives there.
TEST(AnimationCurve, FlatTangentsFollowTheSmoothstepAndHoldOutside) {
  AnimationCurve c = AnimationCurve::Flat({{0, 5}, {10, 8}, {30, 5}});
  EXPECT_FLOAT_EQ(c.Evaluate(-4), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(99), 5);
  EXPECT_FLOAT_EQ(c.Evaluate(10), 8);
  // 2.5 is a quarter of the way from key 0 to key 10, so the result is 5 + 3 × 0.15625 = 5.46875.
  float s = 0.25f;
  EXPECT_NEAR(c.Evaluate(2.5f), 5 + 3 * (3 * s * s - 2 * s * s * s), 1e-5);
  s = 0.5f;
  EXPECT_NEAR(c.Evaluate(20), 8 - 3 * (3 * s * s - 2 * s * s * s), 1e-5);
}

TEST(AnimationCurve, TangentsBendTheSegment) {
  AnimationCurve c;
  // With flat tangents the value at 0.3 would be 0.216, so this fails if the tangents are ignored.
  c.keys = {{0, 0, 0, 1}, {1, 1, 1, 0}};  // slope 1 at both ends: the straight line
  EXPECT_NEAR(c.Evaluate(0.3f), 0.3f, 1e-5);
  // A curve without keys answers 0.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(DifficultyCurves, DefaultCapsByHole) {
  DifficultyCurves d;
  struct Case {
    int hole, medium, hard, obstacles;
  };
  // Up to hole 20 the supply follows the curve: 30 × smoothstep(hole / 20), truncated.
  auto curve = [](int hole) {
    float s = static_cast<float>(hole) / 20;
    return static_cast<int>(30 * (3 * s * s - 2 * s * s * s));
  };
  for (Case c :
       {Case{0, 0, 0, 0}, Case{4, 0, 0, curve(4)}, Case{5, 1, 0, curve(5)}, Case{9, 1, 0, curve(9)},
        Case{10, 2, 0, 15}, Case{14, 2, 0, curve(14)}, Case{15, 2, 1, curve(15)},
        Case{20, 2, 1, 30}, Case{21, 2, 1, 30}, Case{75, 2, 1, 30}, Case{76, 2, 1, 40},
        Case{150, 2, 1, 40}, Case{151, 2, 1, 50}, Case{1000, 2, 1, 50}}) {
    EXPECT_EQ(d.GetMaxDifficultyPieces(ShapeDifficulty::Medium, c.hole), c.medium) << c.hole;
    EXPECT_EQ(d.GetMaxDifficultyPieces(ShapeDifficulty::Hard, c.hole), c.hard) << c.hole;
    EXPECT_EQ(d.GetMaxDifficultyPieces(ShapeDifficulty::Easy, c.hole), 5);
    EXPECT_EQ(d.GetMaxObstacles(c.hole), c.obstacles) << c.hole;
  }
}

TEST(DifficultyCurves, EndOfPathBufferIsClampedToTheLastKeyAndTruncated) {
  DifficultyCurves d;
  EXPECT_EQ(d.GetEndOfPathBuffer(-3), 5);
  EXPECT_EQ(d.GetEndOfPathBuffer(10), 8);
  EXPECT_EQ(d.GetEndOfPathBuffer(5), 6);  // 5 + 3 × 0.5 = 6.5
  EXPECT_EQ(d.GetEndOfPathBuffer(500), 5);
}

TEST(GetMaxSequence, WidensFromHoleFiftyByDifficulty) {
  struct Case {
    ShapeDifficulty diff;
    int hole;
    bool daily;
    int expected;
  };
  const auto M = ShapeDifficulty::Medium, H = ShapeDifficulty::Hard, E = ShapeDifficulty::Easy;
  for (Case c :
       {Case{M, 49, false, 7}, Case{H, 10, false, 7}, Case{M, 50, false, 1}, Case{M, 79, false, 1},
        Case{M, 80, false, 2}, Case{M, 100, false, 2}, Case{M, 101, false, 3},
        Case{M, 119, false, 3}, Case{M, 120, false, 4}, Case{M, 900, false, 4},
        Case{H, 109, false, 1}, Case{H, 110, false, 2}, Case{H, 151, false, 3},
        Case{H, 190, false, 4}, Case{E, 50, false, 4}, Case{E, 2, true, 4}, Case{M, 2, true, 1}}) {
    EXPECT_EQ(GetMaxSequence(c.diff, 7, c.hole, c.daily), c.expected) << c.hole;
  }
}

TEST(ShouldYield, EverySixthCallUnlessBuildingAtOnce) {
  Scene scene;
  LM* lm = scene.CreateObject("LM")->AddComponent<LM>();
  std::vector<bool> got;
  for (int i = 0; i < 12; ++i) got.push_back(lm->ShouldYield());
  std::vector<bool> want(12, false);
  // Indices 5 and 11 are the sixth and twelfth calls; the counter restarts at each yield and so
  // ends on 0.
  want[5] = want[11] = true;
  EXPECT_EQ(got, want);
  EXPECT_EQ(lm->yieldCounter, 0);
  lm->aiActive = true;
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(lm->ShouldYield());
  EXPECT_EQ(lm->yieldCounter, 0);
}

}  // namespace
}  // namespace brevant
