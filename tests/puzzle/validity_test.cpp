// The validity pass, the location queries, the markers and the placement test.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"

namespace brevant::test {
namespace {

const Cubes kRect2 = {{0, 0, 0}, {1, 0, 0}};
const Cubes kRect3 = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
const Cubes kL3 = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};

DirectionStateType StateOf(const Shape& s, ShapeMoveDirection d) {
  return s.GetDirectionState(d).currentState;
}

TEST(Validity, ObstacleMissingGroundAndAnEarlierTileEachBlockTheirDirection) {
  Board b;
  b.Ground(-2, 1, -2, 2);  // no ground at x = 2
  b.ObstacleAt(1, 1);      // under one of the two faces landing forward
  Shape* other = b.Standing(*b.Template({{0, 0, 0}}), -1, 0);
  other->GetSideFromFace(FaceType::Bottom)->Detach(false);  // a tile laid earlier at (-1, 0)
  other->gameObject().SetActive(false);
  Shape* s = b.Dropped(kRect2, 0, 0);
  ASSERT_EQ(s->directionStates.size(), 4u);
  EXPECT_EQ(s->directionStates[0].moveDirection, ShapeMoveDirection::Forward);
  EXPECT_EQ(s->directionStates[1].moveDirection, ShapeMoveDirection::Back);
  EXPECT_EQ(s->directionStates[2].moveDirection, ShapeMoveDirection::Left);
  EXPECT_EQ(s->directionStates[3].moveDirection, ShapeMoveDirection::Right);
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Forward), DirectionStateType::BlockedObstacles);
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Back), DirectionStateType::Valid);
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Left), DirectionStateType::BlockedObstacles);
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Right), DirectionStateType::BlockedObstacles);
  EXPECT_TRUE(s->HasValidMove());
  // Only the Back roll shows markers: its two cells.
  int shown = 0;
  for (Transform* m : b.lm->possibleMoves)
    if (m->gameObject().activeSelf()) {
      ++shown;
      EXPECT_EQ(m->gameObject().name, "Possible Move Back");
    }
  EXPECT_EQ(shown, 2);
}

TEST(Validity, AnObstacleUnderEitherFaceOfATwoFaceLandingRefusesTheRoll) {
  // A bar of two rolled forward lands two faces, on (0, 1) and (1, 1): an obstacle under either
  // one refuses the roll, whichever of the two the pass looks at first or last.
  for (int x : {0, 1}) {
    SCOPED_TRACE("obstacle at (" + std::to_string(x) + ", 1)");
    Board b;
    b.Ground(-3, 3, -3, 3);
    b.ObstacleAt(x, 1);
    Shape* s = b.Dropped(kRect2, 0, 0);
    EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Forward), DirectionStateType::BlockedObstacles);
    EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Back), DirectionStateType::Valid);
  }
}

TEST(Validity, DetachedSideIsNotAttachedAndAStateBeforeAnyPassIsValid) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  Shape* t = b.Template({{0, 0, 0}});
  EXPECT_EQ(t->GetDirectionState(ShapeMoveDirection::Left).currentState, DirectionStateType::Valid);
  Shape* s = b.Dropped({{0, 0, 0}}, 0, 0);
  s->SimulateUnfold(ShapeMoveDirection::Forward);
  // The bottom side, laid at the drop, now faces back; rolling back would also land on the tile.
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Back), DirectionStateType::NotAttached);
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Forward), DirectionStateType::Valid);
}

TEST(Validity, SetBackFacesAreNeitherTestedNorMarked) {
  // An L: its Right side has a face in the outer plane (lands on (2,0)) and one set back at
  // x = 0.5, which never reaches the ground. An obstacle where the set-back face would be
  // projected, (1,1), must not refuse the roll, and no marker may show there.
  Board b;
  b.Ground(-3, 3, -3, 3);
  b.ObstacleAt(1, 1);
  Shape* s = b.Dropped(kL3, 0, 0);
  EXPECT_EQ(StateOf(*s, ShapeMoveDirection::Right), DirectionStateType::Valid);
  std::vector<Vector3> rightMarkers;
  for (Transform* m : b.lm->possibleMoves)
    if (m->gameObject().activeSelf() && m->gameObject().name == "Possible Move Right")
      rightMarkers.push_back(Flatten(m->position()));
  EXPECT_EQ(rightMarkers, (std::vector<Vector3>{{2, 0, 0}}));
}

TEST(Validity, MarkersAreNumberedAcrossDirections) {
  Board b;
  b.Ground(-3, 4, -3, 3);
  b.Dropped(kRect3, 0, 0);
  auto& m = b.lm->possibleMoves;
  ASSERT_GE(m.size(), 8u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(m[i]->gameObject().name, "Possible Move Forward");
  for (size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(m[i]->gameObject().name, "Possible Move Back");
    EXPECT_NEAR(m[i]->position().z, -1, 1e-4f);
    EXPECT_NEAR(m[i]->position().y, kMarkerHeight, 1e-6f);
  }
  EXPECT_EQ(m[6]->gameObject().name, "Possible Move Left");
  EXPECT_EQ(m[7]->gameObject().name, "Possible Move Right");
  EXPECT_EQ(b.lm->colorState, MoveColorState::FadeUp);
}

TEST(Markers, StayStillWhileNoHoleIsOnShow) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  b.Dropped({{0, 0, 0}}, 0, 0);
  b.lm->state = GameState::Logo;
  b.Seconds(0.4f);
  EXPECT_EQ(b.lm->colorState, MoveColorState::FadeUp);
  EXPECT_FLOAT_EQ(b.lm->possibleMoveColor.a, 0);
  b.lm->state = GameState::Setup;
  b.Seconds(0.4f);
  EXPECT_EQ(b.lm->colorState, MoveColorState::Animating);
}

TEST(Markers, FadeUpPulsesAndFadeDownHides) {
  Board b;
  b.Ground(-3, 3, -3, 3);
  b.Dropped({{0, 0, 0}}, 0, 0);
  b.Seconds(0.4f);
  EXPECT_EQ(b.lm->colorState, MoveColorState::Animating);
  float lo = 1, hi = 0;
  for (int i = 0; i < 60; ++i) {  // one second of pulsing: 0.25 s each way between the alphas
    b.Frames(1);
    lo = std::min(lo, b.lm->possibleMoveColor.a);
    hi = std::max(hi, b.lm->possibleMoveColor.a);
  }
  EXPECT_FLOAT_EQ(lo, kMarkerFaintAlpha);
  EXPECT_FLOAT_EQ(hi, kMarkerFullAlpha);
  EXPECT_FLOAT_EQ(b.lm->possibleMoveMaterial->GetColor("_TintColor").a, b.lm->possibleMoveColor.a);
  b.lm->SetPossibleMoveState(MoveColorState::FadeDown);
  b.Seconds(0.5f);
  EXPECT_FLOAT_EQ(b.lm->possibleMoveColor.a, 0);
  for (Transform* m : b.lm->possibleMoves) EXPECT_FALSE(m->gameObject().activeSelf());
}

TEST(Location, CheckLocationForObstacleListsObstaclesWithoutChangingTheVerdict) {
  Board b;
  Obstacle* o = b.ObstacleAt(2, 3);
  DirectionState r;
  r.currentState = DirectionStateType::NotAttached;
  EXPECT_TRUE(b.lm->CheckLocationForObstacle({2, 0, 3}, r));
  ASSERT_TRUE(r.blockedBy);
  EXPECT_EQ(*r.blockedBy, std::vector<Obstacle*>{o});
  EXPECT_EQ(r.currentState, DirectionStateType::NotAttached);
  DirectionState free;
  EXPECT_FALSE(b.lm->CheckLocationForObstacle({4, 0, 3}, free));
  EXPECT_TRUE(free.blockedBy && free.blockedBy->empty());
}

TEST(CheckPlacement, ChoosesTheContactNearestTheFingerAndRefusesBlockedCells) {
  Board b;
  b.Ground(0, 6, 0, 6);
  Shape* s = b.Standing(*b.Template(kRect2), 0, 0);  // contacts at x = 0 and x = 1
  Vector3 offset{9, 9, 9};
  // Finger right of (3,3): standing on (3,3) with the left contact puts the origin at 3.5.
  EXPECT_TRUE(s->CheckPlacement({3, 0, 3}, {3.6f, 0, 3}, offset));
  EXPECT_EQ(s->focus, s->GetSideFromFace(FaceType::Bottom)->placement[0]);
  EXPECT_TRUE(offset == (Vector3{0.5f, 0, 0}));
  // Finger left: the right contact is the focus; the other contact covers (2,3).
  EXPECT_TRUE(s->CheckPlacement({3, 0, 3}, {2.4f, 0, 3}, offset));
  EXPECT_TRUE(offset == (Vector3{-0.5f, 0, 0}));
  // Equally near: the first contact wins.
  EXPECT_TRUE(s->CheckPlacement({3, 0, 3}, {3, 0, 3}, offset));
  EXPECT_EQ(s->focus, s->GetSideFromFace(FaceType::Bottom)->placement[0]);
  // Refusals: an obstacle, the edge of the ground, a laid tile under the other contact.
  b.ObstacleAt(4, 3);
  Vector3 kept = offset;
  EXPECT_FALSE(s->CheckPlacement({3, 0, 3}, {3.6f, 0, 3}, offset));
  EXPECT_TRUE(offset == kept);
  EXPECT_FALSE(s->CheckPlacement({6, 0, 1}, {6.6f, 0, 1}, offset));
  Shape* other = b.Standing(*b.Template({{0, 0, 0}}), 2, 5);
  other->GetSideFromFace(FaceType::Bottom)->Detach(false);
  other->gameObject().SetActive(false);
  EXPECT_FALSE(s->CheckPlacement({1, 0, 5}, {1.6f, 0, 5}, offset));
  EXPECT_TRUE(s->CheckPlacement({1, 0, 5}, {0.4f, 0, 5}, offset));
}

TEST(CheckPlacement, ASideWithoutContactPointsMayBeDroppedAnywhere) {
  Board b;
  Shape* s = b.Standing(*b.Template(kRect2), 0, 0);
  s->GetSideFromFace(FaceType::Bottom)->placement.clear();
  Vector3 offset{7, 7, 7};
  EXPECT_TRUE(s->CheckPlacement({30, 0, 30}, {30, 0, 30}, offset));
  EXPECT_TRUE(offset == (Vector3{7, 7, 7}));
  EXPECT_TRUE(s->GetPlacementOffset(0) == Vector3::Zero());
}

}  // namespace
}  // namespace brevant::test
