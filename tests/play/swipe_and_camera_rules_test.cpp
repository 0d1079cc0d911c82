// The swipe direction table and the board camera's framing rules.
#include <gtest/gtest.h>

#include <cmath>

#include "puzzle/board_input.h"
#include "puzzle/cm.h"

namespace brevant {
namespace {

// Checks the rules that turn a swipe angle into a board direction and those that frame the board:
// aim point, size cap and view shift. All are called directly with plain values, with no scene or
// frames. Angles are in radians with x passed first to atan2, so straight up is 0, right is pi/2
// and left is -pi/2.
float AngleOf(float x, float y) { return std::atan2(x, y); }

TEST(SwipeDirection, FollowsTheTableWithItsOffCentreEdges) {
  const struct {
    float x, y;
    ShapeMoveDirection expected;
    const char* what;
  } cases[] = {
      {0, 1, ShapeMoveDirection::Forward, "straight up (a = 0)"},
      {1, 1, ShapeMoveDirection::Right, "up-right"},
      {1, 0, ShapeMoveDirection::Back, "exactly right (a = pi/2 > 1.5)"},
      {1, -1, ShapeMoveDirection::Back, "down-right"},
      {0, -1, ShapeMoveDirection::Left, "exactly down (a = pi >= 3)"},
      {-1, -1, ShapeMoveDirection::Left, "down-left"},
      {-1, 0, ShapeMoveDirection::Left, "exactly left (a = -pi/2 <= -1.5)"},
      {-1, 1, ShapeMoveDirection::Forward, "up-left"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SwipeDirectionForAngle(AngleOf(c.x, c.y)), c.expected) << c.what;
  // The edges themselves.
  EXPECT_EQ(SwipeDirectionForAngle(1.5f), ShapeMoveDirection::Right);
  EXPECT_EQ(SwipeDirectionForAngle(1.5001f), ShapeMoveDirection::Back);
  EXPECT_EQ(SwipeDirectionForAngle(2.9999f), ShapeMoveDirection::Back);
  EXPECT_EQ(SwipeDirectionForAngle(3.0f), ShapeMoveDirection::Left);
  EXPECT_EQ(SwipeDirectionForAngle(0.0f), ShapeMoveDirection::Forward);
  EXPECT_EQ(SwipeDirectionForAngle(-1.4999f), ShapeMoveDirection::Forward);
  EXPECT_EQ(SwipeDirectionForAngle(-1.5f), ShapeMoveDirection::Left);
}

TEST(BoardCamera, AimsPastTheMiddleTowardsTheHintArea) {
  // P = 55% from start (0,0) to end (10,0) cell = (5.5, 0, 0); then 55% from P to the hint
  // centre's cell (2, 0, 8): (5.5 + 0.55 * -3.5, 0, 0.55 * 8).
  Vector3 aim = CM::AimPoint({0.2f, 0, -0.3f}, {10, 0, 0.4f}, {2.4f, 3, 7.6f});
  // Works out to x = 3.575 and z = 4.4. The inputs lie off their cell centres on purpose: without
  // rounding, z would come out near 4.22. The hint centre's height of 3 must not reach the aim's
  // y.
  EXPECT_NEAR(aim.x, 5.5f - 0.55f * 3.5f, 1e-5f);
  EXPECT_NEAR(aim.y, 0, 1e-6f);
  EXPECT_NEAR(aim.z, 0.55f * 8, 1e-5f);
}

TEST(BoardCamera, SizeCapGrowsWithHoleNumberAndHintArea) {
  auto box = [](float sizeX, float sizeZ) { return Bounds({0, 0, 0}, {sizeX, 1, sizeZ}); };
  const struct {
    int hole;
    float sx, sz;
    int cap;
  } cases[] = {
      {10, 5, 5, 13},     {51, 5, 5, 14},     {101, 5, 5, 15},    {50, 5, 5, 13},
      {100, 5, 5, 14},    {10, 17, 4, 13},    {10, 17.5f, 4, 14}, {10, 4, 19.5f, 15},
      {10, 22.5f, 1, 16}, {10, 25.5f, 1, 17}, {120, 28, 1, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CM::SizeCap(c.hole, box(c.sx, c.sz)), c.cap) << c.hole << " " << c.sx;
}

TEST(BoardCamera, ViewIsRaisedForTheFirstTwoHoles) {
  EXPECT_TRUE(CM::HoleShift(1).Identical({-6, 9, -6}));
  EXPECT_TRUE(CM::HoleShift(2).Identical({-6, 8, -6}));
  EXPECT_TRUE(CM::HoleShift(3).Identical({-6, 7, -6}));
  EXPECT_TRUE(CM::HoleShift(400).Identical({-6, 7, -6}));
}

}  // namespace
}  // namespace brevant
