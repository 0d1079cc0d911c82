// Transforms: re-parenting, Euler order, roll rotations and snapping back to exact orientations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "platform/scene/scene.h"
#include "puzzle/vocabulary.h"

namespace brevant {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, SetParentKeepsWorldPlacementWhenAsked) {
  Scene scene;
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetPosition({3, 1, -2});
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* child = scene.CreateObject("child");
  child->transform().SetPosition({1, 0, 5});
  child->transform().SetRotation(Quaternion::Euler(30, 0, 0));

  child->transform().SetParent(&parent->transform(), true);
  ExpectNear(child->transform().position(), {1, 0, 5});
  EXPECT_TRUE(child->transform().rotation() == Quaternion::Euler(30, 0, 0));
  ExpectNear(child->transform().lossyScale(), {1, 1, 1});

  // Moving the parent now carries the child along.
  parent->transform().Translate({0, 2, 0});
  ExpectNear(child->transform().position(), {1, 2, 5});

  // Without keepWorld the local values stay and the world placement changes.
  GameObject* other = scene.CreateObject("other");
  other->transform().SetLocalPosition({1, 0, 0});
  other->transform().SetParent(&parent->transform(), false);
  ExpectNear(other->transform().localPosition(), {1, 0, 0});
  // The parent turns +x into -z (90 degrees about y) and scales by 2.
  ExpectNear(other->transform().position(), Vector3{3, 3, -2} + Vector3{0, 0, -2});

  child->transform().SetParent(nullptr, true);
  ExpectNear(child->transform().position(), {1, 2, 5});
}

TEST(Transform, EulerAnglesApplyZThenXThenY) {
  // Turning (0, 0, 1) by z=90 leaves it; x=90 then sends it to -y; y=90 leaves -y. Order matters:
  // y first would send it to +x and x would then leave it there.
  Quaternion q = Quaternion::Euler(90, 90, 90);
  ExpectNear(q * Vector3{0, 0, 1}, {0, -1, 0});
  // Single axes, with the engine's sense of positive angles.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
  // The composition equals y * x * z applied one after another.
  Quaternion composed =
      Quaternion::Euler(0, 40, 0) * Quaternion::Euler(25, 0, 0) * Quaternion::Euler(0, 0, 70);
  EXPECT_TRUE(Quaternion::Euler(25, 40, 70) == composed);
}

TEST(Transform, EulerAnglesRoundTripIncludingStraightUpAndDown) {
  const std::array<Vector3, 6> cases = {Vector3{10, 20, 30},   Vector3{90, 45, 0},
                                        Vector3{270, 10, 0},   Vector3{0, 180, 90},
                                        Vector3{45, 315, 135}, Vector3{359, 1, 2}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Vector3 back = q.EulerAngles();
    EXPECT_TRUE(Quaternion::Euler(back) == q) << e.x << " " << e.y << " " << e.z;
    for (float a : {back.x, back.y, back.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

// The four rolls as the puzzle makes them: the step of each direction and the turn it gives.
struct Roll {
  Vector3 direction;
  Vector3 euler;
};
std::vector<Roll> Rolls() {
  std::vector<Roll> rolls;
  for (ShapeMoveDirection d : kRollDirections)
    rolls.push_back({GetDirection(d), GetRotateAmount(d)});
  return rolls;
}
const std::vector<Roll> kRolls = Rolls();

TEST(Transform, EachRollTurnsTheTopTowardItsDirection) {
  ASSERT_EQ(kRolls.size(), 4u);
  for (const Roll& r : kRolls) ExpectNear(Quaternion::Euler(r.euler) * Vector3::Up(), r.direction);
}

// Rounds every local Euler angle to a whole degree (halves to even), as a snap after a roll does.
Quaternion SnapToWholeDegrees(Quaternion q) {
  Vector3 e = q.EulerAngles();
  return Quaternion::Euler(RoundHalfEven(e.x), RoundHalfEven(e.y), RoundHalfEven(e.z));
}

bool IsExactlyAxisAligned(Quaternion q) {
  for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
    Vector3 v = q * axis;
    for (float c : {v.x, v.y, v.z}) {
      float a = std::fabs(c);
      if (!(a < 1e-6f || std::fabs(a - 1) < 1e-6f)) return false;
    }
  }
  return true;
}

TEST(Transform, SnappingAfterAnyRollChainGivesAllTwentyFourExactOrientations) {
  Scene scene;
  GameObject* pivot = scene.CreateObject("pivot");
  GameObject* shape = scene.CreateObject("shape");
  // Breadth-first over roll chains up to depth 6; each roll is done the way play does it: hang
  // the shape on a pivot, turn the pivot in small steps (accumulating float error), let go, snap.
  struct Node {
    Quaternion rotation;
  };
  std::vector<Node> frontier{{Quaternion::Identity()}};
  std::vector<std::array<int, 9>> seen;
  auto key = [](Quaternion q) {
    std::array<int, 9> k{};
    int i = 0;
    for (Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
      Vector3 v = q * axis;
      k[static_cast<size_t>(i++)] = RoundToInt(v.x);
      k[static_cast<size_t>(i++)] = RoundToInt(v.y);
      k[static_cast<size_t>(i++)] = RoundToInt(v.z);
    }
    return k;
  };
  seen.push_back(key(Quaternion::Identity()));
  for (int depth = 0; depth < 6; ++depth) {
    std::vector<Node> next;
    for (const Node& n : frontier) {
      for (const Roll& r : kRolls) {
        shape->transform().SetParent(nullptr, false);
        shape->transform().SetPosition({0.5f, 0.5f, 0.5f});
        shape->transform().SetRotation(n.rotation);
        pivot->transform().SetPosition(Vector3{0.5f, 0, 0.5f} + r.direction * 0.5f);
        pivot->transform().SetRotation(Quaternion::LookRotation(r.direction));
        shape->transform().SetParent(&pivot->transform(), true);
        float yaw = pivot->transform().localEulerAngles().y;
        for (int step = 1; step <= 37; ++step) {
          float angle = std::min(90.0f, static_cast<float>(step) * 2.47f);
          pivot->transform().SetLocalRotation(Quaternion::Euler(angle, yaw, 0));
        }
        shape->transform().SetParent(nullptr, true);
        Quaternion snapped = SnapToWholeDegrees(shape->transform().rotation());
        ASSERT_TRUE(IsExactlyAxisAligned(snapped));
        // The roll really turned the top toward the roll direction.
        Vector3 upBefore = n.rotation * Vector3::Up();
        Vector3 expectedUp = Quaternion::Euler(r.euler) * upBefore;
        ExpectNear(snapped * Vector3::Up(), expectedUp, 1e-5f);
        auto k = key(snapped);
        if (std::find(seen.begin(), seen.end(), k) == seen.end()) {
          seen.push_back(k);
          next.push_back({snapped});
        }
      }
    }
    frontier = std::move(next);
  }
  EXPECT_EQ(seen.size(), 24u);
}

}  // namespace
}  // namespace brevant
