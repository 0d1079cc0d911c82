// The roll: pivot, which side lands, set-back faces, snapping, detach and re-attach.
#include <gtest/gtest.h>

#include "board_fixture.h"

namespace brevant::test {
namespace {

// Cube offsets in cells: Standing at (0, 0) puts the first cube on cell (0, 0), so the bar spans x
// = -0.5 to 1.5.
const Cubes kRect2 = {{0, 0, 0}, {1, 0, 0}};
// Cube (1,0,0) ends at x = 1.5 and cube (0,0,1) at x = 0.5, so the Right side has one face in the
// outer plane and one set a unit back.
const Cubes kL3 = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};

TEST(UnfoldRoll, EachDirectionPivotsOnItsBottomEdgeAndLaysTheSideFacingIt) {
  // A 2 x 1 bar along x, its cubes on cells (0,0) and (1,0): origin (0.5, 0.5, 0).
  const struct {
    ShapeMoveDirection d;
    // The pivot is the middle of the box's bottom edge on the rolling side. For Right the box ends
    // at x = 1.5, so the face centred at (1.5, 0.5, 0) swings about (1.5, 0, 0) down to (2, 0, 0).
    Vector3 pivot;
    FaceType lands;
    // Compared as a whole vector with the laid faces, so the order counts as well as the cells.
    std::vector<Vector3> cells;
  } cases[] = {
      {ShapeMoveDirection::Forward, {0.5f, 0, 0.5f}, FaceType::Forward, {{0, 0, 1}, {1, 0, 1}}},
      {ShapeMoveDirection::Back, {0.5f, 0, -0.5f}, FaceType::Back, {{0, 0, -1}, {1, 0, -1}}},
      {ShapeMoveDirection::Left, {-0.5f, 0, 0}, FaceType::Left, {{-1, 0, 0}}},
      {ShapeMoveDirection::Right, {1.5f, 0, 0}, FaceType::Right, {{2, 0, 0}}},
  };
  for (const auto& c : cases) {
    // A fresh board for each direction keeps the tiles laid by one case out of the next.
    Board b;
    Shape* s = b.Standing(*b.Template(kRect2), 0, 0);
    // Read before the roll, since rolling moves the shape and with it the edge it turns on.
    EXPECT_TRUE(s->RollPivot(c.d) == c.pivot) << ToString(c.d);
    s->SimulateUnfold(c.d);
    // The side that landed is found through its opposite: after a Forward roll the Back side is
    // up.
    EXPECT_EQ(GetOpposite(s->currentUp), c.lands) << ToString(c.d);
    EXPECT_FALSE(s->GetSideFromFace(c.lands)->attached);
    EXPECT_EQ(Cells(s->lastDetatched), c.cells) << ToString(c.d);
    for (const Transform* f : s->lastDetatched) {
      EXPECT_NEAR(f->position().y, kLaidFaceHeight, 1e-5f);
      // A laid face has left the shape's hierarchy, so later rolls cannot carry it along.
      EXPECT_EQ(f->parent(), nullptr);
    }
    // The shape rests on the ground after the roll: its box bottom is at y = 0.
    EXPECT_NEAR(s->_collider->bounds().min().y, 0, 1e-4f);
  }
}

TEST(UnfoldRoll, FacesSetBackFromTheLandingPlaneVanish) {
  Board b;
  Shape* s = b.Standing(*b.Template(kL3), 0, 0);
  Side* right = s->GetSideFromFace(FaceType::Right);
  ASSERT_EQ(right->detachFaces.size(), 2u);
  s->SimulateUnfold(ShapeMoveDirection::Right);
  ASSERT_EQ(s->lastDetatched.size(), 1u);
  EXPECT_EQ(Flatten(s->lastDetatched[0]->position()), (Vector3{2, 0, 0}));
  EXPECT_TRUE(right->detachFaces[0]->gameObject().activeSelf());
  EXPECT_FALSE(right->detachFaces[1]->gameObject().activeSelf());  // the set-back one
  // The inner faces of both cubes go, also the one behind the face that was laid.
  for (Transform* r : right->reverseFaces) EXPECT_FALSE(r->gameObject().activeSelf());
}

TEST(SideDetach, AttachLeavesAFaceThatVanishedWhereItIsOnTheShape) {
  Board b;
  Shape* s = b.Standing(*b.Template(kL3), 0, 0);
  Side* right = s->GetSideFromFace(FaceType::Right);
  s->SimulateUnfold(ShapeMoveDirection::Right);
  Transform* laid = right->detachFaces[0];
  Transform* vanished = right->detachFaces[1];
  ASSERT_FALSE(vanished->gameObject().activeSelf());
  // The set-back face starts at (0.5, 0.5, 1), one unit short of the pivot edge at x = 1.5. The
  // quarter turn takes it to (2, 1, 1), while the outer face reaches the ground.
  const Vector3 vanishedAt = vanished->position();  // one unit above the ground
  right->Attach(&s->transform());
  EXPECT_EQ(laid->parent(), &s->transform());
  EXPECT_NEAR(laid->position().y, 0, 1e-5f);
  // Only a laid face is brought down to y = 0 on attaching; moving this one too would pull it off
  // its cube.
  EXPECT_TRUE(vanished->position() == vanishedAt);
}

TEST(SideDetach, ReattachingASideShowsAgainAFaceThatVanished) {
  // The L's right side lays its outer face and loses the set-back one; undo brings both back.
  Board b;
  Shape* s = b.Standing(*b.Template(kL3), 0, 0);
  Side* right = s->GetSideFromFace(FaceType::Right);
  s->SimulateUnfold(ShapeMoveDirection::Right);
  ASSERT_TRUE(right->detachFaces[0]->gameObject().activeSelf());
  ASSERT_FALSE(right->detachFaces[1]->gameObject().activeSelf());
  // The shape is not rolled back here, so this checks visibility alone: both faces and both
  // reverse faces must return.
  s->ReAttatchSide(FaceType::Right);
  for (Transform* f : right->detachFaces) EXPECT_TRUE(f->gameObject().activeSelf());
  for (Transform* r : right->reverseFaces) EXPECT_TRUE(r->gameObject().activeSelf());
}

TEST(UnfoldRoll, DetachFaceOfAMissingSideKeepsTheLastLaidFaces) {
  Board b;
  Shape* s = b.Standing(*b.Template({{0, 0, 0}}), 0, 0);
  s->SimulateUnfold(ShapeMoveDirection::Forward);
  // A copy, so that a change made by the failed detach would show in the comparison.
  auto before = s->lastDetatched;
  s->sides.erase(s->sides.begin());  // no Top side any more
  EXPECT_EQ(s->DetachFace(FaceType::Top, true), FaceType::None);
  EXPECT_EQ(s->lastDetatched, before);
}

TEST(UnfoldRoll, RecalculateUpAndCleanTransformOverAllTwentyFourOrientations) {
  Board b;
  Shape* s = b.Standing(*b.Template({{0, 0, 0}}), 0, 0);
  int found = 0;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      for (int z = 0; z < 4; ++z) {
        Quaternion exact =
            Quaternion::Euler(90.0f * static_cast<float>(x), 90.0f * static_cast<float>(y),
                              90.0f * static_cast<float>(z));
        s->transform().SetRotation(Quaternion::AngleAxis(0.3f, {1, 2, 3}) * exact);
        s->transform().SetLocalScale({1.02f, 0.98f, 1});
        s->transform().SetPosition({0.04f, 0.51f, 2.96f});
        s->CleanTransform();
        EXPECT_TRUE(s->transform().rotation() == exact);
        EXPECT_TRUE(s->transform().localScale() == Vector3::One());
        EXPECT_TRUE(s->transform().position() == (Vector3{0, 0.5f, 3}));
        FaceType up = s->RecalculateUp();
        ASSERT_NE(up, FaceType::None);
        EXPECT_TRUE(VectorsEqual(s->GetSideFromFace(up)->Outward(), Vector3::Up()) ||
                    VectorsEqual(-s->GetSideFromFace(GetOpposite(up))->Outward(), Vector3::Up()));
        ++found;
      }
  EXPECT_EQ(found, 64);
  s->transform().SetRotation(Quaternion::AngleAxis(30, {1, 0, 0}));
  EXPECT_EQ(s->RecalculateUp(), FaceType::None);
}

TEST(SideDetach, LaysFacesRecordsCellsOnceAndAttachUndoesIt) {
  Board b;
  Shape* s = b.Standing(*b.Template(kRect2), 0, 0);
  Side* bottom = s->GetSideFromFace(FaceType::Bottom);
  auto laid = bottom->Detach(false);
  ASSERT_EQ(laid.size(), 2u);
  EXPECT_EQ(b.lm->placedItemsPos, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(b.lm->placedItemsRenderers.size(), 2u);
  EXPECT_EQ(b.lm->placedItemsAllRenderers.size(), 2u);
  EXPECT_TRUE(laid[0]->gameObject().GetComponent<BoxCollider>()->enabled());
  // The scale change takes time; after 0.6 s it has settled, at 0.4 for a laid face here and at
  // 0.95 once back on the shape.
  b.Seconds(0.6f);
  EXPECT_TRUE(laid[0]->localScale() == Vector3::One() * 0.4f);

  // Attaching must undo all that Detach did: the three lists, the parent, the height, the collider
  // and the hidden reverse faces.
  bottom->Attach(&s->transform());
  EXPECT_TRUE(bottom->attached);
  EXPECT_TRUE(b.lm->placedItemsPos.empty());
  EXPECT_TRUE(b.lm->placedItemsRenderers.empty());
  EXPECT_TRUE(b.lm->placedItemsAllRenderers.empty());
  for (Transform* f : bottom->detachFaces) {
    EXPECT_EQ(f->parent(), &s->transform());
    EXPECT_NEAR(f->position().y, 0, 1e-5f);
    EXPECT_FALSE(f->gameObject().GetComponent<BoxCollider>()->enabled());
  }
  for (Transform* r : bottom->reverseFaces) EXPECT_TRUE(r->gameObject().activeSelf());
  b.Seconds(0.6f);
  EXPECT_TRUE(bottom->detachFaces[0]->localScale() == Vector3::One() * 0.95f);
}

TEST(SideDetach, TwoFacesOnOneCellRecordTheCellOnce) {
  Board b;
  Shape* s = b.Standing(*b.Template(kRect2), 0, 0);
  Side* bottom = s->GetSideFromFace(FaceType::Bottom);
  // Puts both faces on cell (0, 0), which the bar's own geometry would not do.
  bottom->detachFaces[1]->SetPosition(bottom->detachFaces[0]->position());
  bottom->Detach(false);
  EXPECT_EQ(b.lm->placedItemsPos.size(), 1u);
  EXPECT_EQ(b.lm->placedItemsRenderers.size(), 1u);  // only the face that was first on the cell
  // This list counts faces, while the other two count covered cells.
  EXPECT_EQ(b.lm->placedItemsAllRenderers.size(), 2u);
}

TEST(SideDetach, ReattachingOneOfTwoShapesOnACellKeepsTheCellCovered) {
  // A shape dropped on the last tile of the shape before lays its footprint on that tile; taking
  // the drop back must leave the earlier tile's cell listed.
  Board b;
  Shape* first = b.Standing(*b.Template(kRect2), 0, 0);
  Shape* second = b.Standing(*b.Template(kRect2), 1, 0);
  first->GetSideFromFace(FaceType::Bottom)->Detach(false);  // cells (0,0) and (1,0)
  Side* secondBottom = second->GetSideFromFace(FaceType::Bottom);
  secondBottom->Detach(false);  // cells (1,0) and (2,0)
  ASSERT_EQ(b.lm->placedItemsPos, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  secondBottom->Attach(&second->transform());
  EXPECT_EQ(b.lm->placedItemsPos, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(b.lm->placedItemsRenderers.size(), 2u);
  EXPECT_EQ(b.lm->placedItemsAllRenderers.size(), 2u);
}

TEST(SideDetach, PlaceholderAtGroundLevelIsListedButStaysInTheShape) {
  Board b;
  Shape* t = b.Template(kRect2);
  Side* tb = t->GetSideFromFace(FaceType::Bottom);
  tb->detachFaces[1]->gameObject().SetActive(false);
  // Clearing the flag makes the next LoadRenderers act as a first load, which names the inactive
  // face HIDE. This has to happen before Standing makes the shape from the template.
  tb->placeholdersNamed = false;
  tb->LoadRenderers();
  Shape* s = b.Standing(*t, 0, 0);
  auto laid = s->GetSideFromFace(FaceType::Bottom)->Detach(false);
  // The placeholder is still returned among the laid faces, though it keeps its parent and adds no
  // renderer to the placed ones.
  ASSERT_EQ(laid.size(), 2u);
  EXPECT_EQ(laid[1]->gameObject().name, "HIDE");
  EXPECT_EQ(laid[1]->parent(), &s->transform());
  EXPECT_EQ(b.lm->placedItemsRenderers.size(), 1u);
}

TEST(SideLoadRenderers, NamesPlaceholdersOnlyFromTheTemplatesFirstLoad) {
  Board b;
  Shape* t = b.Template({{0, 0, 0}});
  // Template faces start active, so the template's own load names nothing.
  for (const Side& side : t->sides)
    for (const Transform* f : side.detachFaces) EXPECT_NE(f->gameObject().name, "HIDE");
  Shape* s = b.Standing(*t, 0, 0);
  // A face vanishes in play the way a finished shape's faces do; then the shape is re-enabled.
  Side* top = s->GetSideFromFace(FaceType::Left);
  // The pointer named top holds the Left side; any side would do for this check.
  top->ShowFaces(false);
  // Turning the shape off and on while a face is hidden must not get that face named HIDE. An
  // inactive face marks a placeholder only at the template's first load, not when play has hidden
  // it.
  s->gameObject().SetActive(false);
  s->gameObject().SetActive(true);
  EXPECT_NE(top->detachFaces[0]->gameObject().name, "HIDE");
  top->ShowFaces(true);
  EXPECT_TRUE(top->detachFaces[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace brevant::test
