// The instant moves searches play with: a simulated drop and roll taken back by their instant
// undo leave the shape and the board as they were, and a drag over a tile can set any contact
// point of the shape's bottom on it.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "puzzle/palette_drop.h"

namespace brevant::test {
namespace {

// An L of three cubes: sides with faces at two depths, so a roll lays some and loses others.
const Cubes kL3 = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

struct FacePose {
  Transform* parent;
  Vector3 position;
  bool active;
};

std::vector<FacePose> Poses(Shape& s) {
  std::vector<FacePose> out;
  for (Side& side : s.sides) {
    for (Transform* f : side.detachFaces)
      out.push_back({f->parent(), f->position(), f->gameObject().activeSelf()});
    for (Transform* r : side.reverseFaces)
      out.push_back({r->parent(), r->position(), r->gameObject().activeSelf()});
  }
  return out;
}

TEST(InstantMoves, ARollTakenBackLeavesShapeFacesAndBoardAsTheyWere) {
  for (ShapeMoveDirection d : kRollDirections) {
    Board b;
    b.Ground(-5, 5, -5, 5);
    Shape* s = b.Standing(*b.Template(kL3), 0, 0);
    s->PlaceOnBoard(true);
    ASSERT_TRUE(b.lm->moves.empty()) << "a simulated drop records no move";
    ASSERT_TRUE(s->GetDirectionState(d).currentState == DirectionStateType::Valid) << ToString(d);
    const Vector3 position = s->transform().position();
    const FaceType up = s->currentUp;
    const std::vector<FacePose> before = Poses(*s);

    s->SimulateUnfold(d, true);
    const FaceType landed = GetOpposite(s->currentUp);
    EXPECT_FALSE(s->GetSideFromFace(landed)->attached);
    s->SimulateUndoUnfold(d, landed);

    EXPECT_TRUE(s->GetSideFromFace(landed)->attached) << ToString(d);
    EXPECT_TRUE(VectorsEqual(s->transform().position(), position)) << ToString(d);
    EXPECT_EQ(s->currentUp, up) << ToString(d);
    const std::vector<FacePose> after = Poses(*s);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].parent, before[i].parent) << ToString(d) << " face " << i;
      EXPECT_LT((after[i].position - before[i].position).Magnitude(), 1e-4f)
          << ToString(d) << " face " << i;
      EXPECT_EQ(after[i].active, before[i].active) << ToString(d) << " face " << i;
    }
    // The rolled cells are free again and the scene-wide lists never saw them.
    EXPECT_TRUE(s->GetDirectionState(d).currentState == DirectionStateType::Valid) << ToString(d);
    EXPECT_TRUE(b.lm->placedItemsPos.empty());
    EXPECT_TRUE(b.lm->placedItemsAllRenderers.empty());
  }
}

TEST(InstantMoves, ADragCanSetEachContactPointThatFitsOnTheTile) {
  // A bar of three cubes along z has three contact points; on (0,0) each puts the bar elsewhere.
  const Cubes bar = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
  const struct {
    const char* name;
    int z0, z1;  // the land's rows, x = 0 only
    std::vector<int> contacts;
  } cases[] = {
      {"room both ways", -2, 2, {0, 1, 2}},
      {"no land behind", 0, 2, {0}},
      {"one row behind", -1, 1, {1}},
  };
  for (const auto& c : cases) {
    Board b;
    b.Ground(0, 0, c.z0, c.z1);
    Shape* s = b.Standing(*b.Template(bar), 0, 100);
    std::vector<DropPlacement> placements = DropPlacements(*s, {0, 0, 0});
    std::vector<int> contacts;
    for (const DropPlacement& p : placements) {
      contacts.push_back(p.contact);
      // The bar's middle stands one cell ahead of the tile for the rearmost contact point.
      EXPECT_NEAR(p.position.z, static_cast<float>(1 - p.contact), 1e-4f) << c.name;
    }
    EXPECT_EQ(contacts, c.contacts) << c.name;
    EXPECT_NEAR(s->transform().position().z, 101, 1e-4f) << c.name << ": the shape is put back";
    if (c.contacts.empty()) continue;
    ASSERT_TRUE(DropOnSpot(*b.lm, *s, {0, 0, 0}, c.contacts.back())) << c.name;
    EXPECT_NEAR(s->transform().position().z, static_cast<float>(1 - c.contacts.back()), 1e-4f)
        << c.name;
    EXPECT_FALSE(DropOnSpot(*b.lm, *s, {0, 0, 0}, 3))
        << c.name << ": the bar has no fourth contact point";
  }
}

}  // namespace
}  // namespace brevant::test
