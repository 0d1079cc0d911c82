// The puzzle vocabulary's tables and grid rules.
#include "puzzle/vocabulary.h"

#include <gtest/gtest.h>

namespace brevant {
namespace {

TEST(Vocabulary, OppositeFaces) {
  const FaceType expected[] = {FaceType::Bottom, FaceType::Top,  FaceType::Right,
                               FaceType::Left,   FaceType::Back, FaceType::Forward,
                               FaceType::Forward};
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(GetOpposite(static_cast<FaceType>(i)), expected[i]) << i;
  EXPECT_EQ(GetOpposite(static_cast<FaceType>(9)), FaceType::Forward);
}

// Opposite directions have negated vectors and rotations. A roll along x turns about z with the
// sign flipped, so right is -90, while a roll along z turns about x with the same sign.
TEST(Vocabulary, ReverseDirectionsVectorsAndRollRotations) {
  struct Row {
    ShapeMoveDirection d, reverse;
    Vector3 unit, rotation;
  };
  const Row rows[] = {
      {ShapeMoveDirection::Left, ShapeMoveDirection::Right, {-1, 0, 0}, {0, 0, 90}},
      {ShapeMoveDirection::Right, ShapeMoveDirection::Left, {1, 0, 0}, {0, 0, -90}},
      {ShapeMoveDirection::Forward, ShapeMoveDirection::Back, {0, 0, 1}, {90, 0, 0}},
      {ShapeMoveDirection::Back, ShapeMoveDirection::Forward, {0, 0, -1}, {-90, 0, 0}},
      {ShapeMoveDirection::None, ShapeMoveDirection::None, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GetReverseDirection(r.d), r.reverse) << ToString(r.d);
    EXPECT_TRUE(GetDirection(r.d).Identical(r.unit)) << ToString(r.d);
    EXPECT_TRUE(GetRotateAmount(r.d).Identical(r.rotation)) << ToString(r.d);
  }
  EXPECT_EQ(GetReverseDirection(static_cast<ShapeMoveDirection>(7)), ShapeMoveDirection::None);
}

// Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2.
TEST(Vocabulary, FlattenRoundsHalvesToEvenAndDropsHeight) {
  EXPECT_TRUE(Flatten({2.5f, 7, -0.5f}).Identical({2, 0, 0}));
  EXPECT_TRUE(Flatten({3.5f, 0, -1.5f}).Identical({4, 0, -2}));
  EXPECT_TRUE(Flatten({-2.5f, 1, -3.5f}).Identical({-2, 0, -4}));
  EXPECT_TRUE(SameCell({0.4f, 5, 1.5f}, {-0.4f, 0, 2.4f}));
  // Only 0.1 apart, yet 0.5 rounds to 0 and 0.6 to 1, so the cells differ.
  EXPECT_FALSE(SameCell({0.5f, 0, 0}, {0.6f, 0, 0}));
}

// The gaps of about 1e-6 and 1e-4 square to about 1e-12 and 1e-8; the tolerance lies between.
TEST(Vocabulary, VectorEqualityUsesASquaredTolerance) {
  EXPECT_TRUE(VectorsEqual({0, 1, 0}, {0, 1.000001f, 0}));
  EXPECT_FALSE(VectorsEqual({0, 1, 0}, {0, 1.0001f, 0}));
}

TEST(Vocabulary, ShapeNamesRoundTrip) {
  for (int i = 0; i < kShapeTypeCount; ++i) {
    ShapeType t{};
    ASSERT_TRUE(ParseShapeType(ToString(static_cast<ShapeType>(i)), t));
    EXPECT_EQ(static_cast<int>(t), i);
  }
  // Fixed spellings, since the round trip alone would pass with any names that both functions
  // agree on.
  EXPECT_EQ(ToString(ShapeType::CrossMedium), "CrossMedium");
  EXPECT_EQ(ToString(ShapeType::Weird7), "Weird7");
}

}  // namespace
}  // namespace brevant
