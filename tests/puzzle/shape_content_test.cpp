// The authored shape kinds: every kind once, the builder's invariants, and the sequence check.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "board_fixture.h"
#include "platform/app_paths.h"
#include "puzzle/shape_sequence_check.h"

namespace brevant::test {
namespace {

TEST(ShapeContent, HoldsEveryKindOnceWithCampaignValues) {
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  ASSERT_TRUE(defs);
  ASSERT_EQ(defs->size(), static_cast<size_t>(kShapeTypeCount));
  std::set<ShapeType> kinds;
  std::set<int> introductions;
  for (const ShapeDefinition& d : *defs) {
    kinds.insert(d.shapeType);
    EXPECT_FALSE(d.unfoldSequences.empty()) << ToString(d.shapeType);
    EXPECT_GE(d.maxPerPallette, 1);
    if (d.minimumHole > 0) {
      EXPECT_TRUE(introductions.insert(d.minimumHole).second)
          << "two kinds introduced on hole " << d.minimumHole;
    }
    if (d.difficulty == ShapeDifficulty::Hard) {
      EXPECT_GE(d.minimumHole, 15) << ToString(d.shapeType);
    }
  }
  EXPECT_EQ(kinds.size(), static_cast<size_t>(kShapeTypeCount));
  EXPECT_EQ(defs->front().shapeType, ShapeType::Cube);
  EXPECT_EQ(defs->front().difficulty, ShapeDifficulty::Easy);
  EXPECT_EQ(defs->front().minimumHole, 0);
}

TEST(ShapeContent, BuiltTemplatesKeepTheSideInvariants) {
  Board b;
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  ASSERT_TRUE(defs);
  for (const ShapeDefinition& d : *defs) {
    Shape* s = BuildShapeTemplate(b.scene, d, b.materials);
    ASSERT_EQ(s->sides.size(), 6u);
    Bounds box = s->_collider->bounds();
    size_t faces = 0;
    for (const Side& side : s->sides) {
      ASSERT_FALSE(side.reverseFaces.empty())
          << ToString(d.shapeType) << " " << ToString(side.face);
      EXPECT_EQ(side.detachFaces.size(), side.reverseFaces.size());
      EXPECT_EQ(side.detachFaces.size(), side.detachRenderers.size());
      EXPECT_FALSE(side.placement.empty());
      Vector3 n = side.Outward();
      for (size_t i = 0; i < side.detachFaces.size(); ++i) {
        EXPECT_TRUE(side.reverseFaces[i]->position() == side.detachFaces[i]->position());
        EXPECT_TRUE(VectorsEqual(side.reverseFaces[i]->forward(), -n));
        Bounds grown = box;
        grown.extents += Vector3::One() * 1e-4f;
        EXPECT_TRUE(grown.Contains(side.detachFaces[i]->position()));
      }
      size_t outer = 0;
      for (size_t i = 0; i < side.detachFaces.size(); ++i) outer += side.LandsOnRoll(i) ? 1 : 0;
      EXPECT_EQ(side.placement.size(), outer);
      faces += side.detachFaces.size();
    }
    // Each cube has six faces; each glued pair of neighbours hides two.
    size_t glued = 0;
    std::set<std::array<int, 3>> cubes(d.cubes.begin(), d.cubes.end());
    for (auto c : d.cubes)
      for (auto n :
           {std::array<int, 3>{c[0] + 1, c[1], c[2]}, std::array<int, 3>{c[0], c[1] + 1, c[2]},
            std::array<int, 3>{c[0], c[1], c[2] + 1}})
        glued += cubes.count(n);
    EXPECT_EQ(faces, 6 * d.cubes.size() - 2 * glued) << ToString(d.shapeType);
  }
}

TEST(SequenceCheck, PassesEveryAuthoredSequence) {
  Board b;
  MakeOpenGround(b.scene);
  LM::inst = b.lm;  // the open ground made a second manager; roll on the fixture's
  b.lm->placementMask = BoardPlacementMask();
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  ASSERT_TRUE(defs);
  for (const ShapeDefinition& d : *defs) {
    Shape* t = BuildShapeTemplate(b.scene, d, b.materials);
    std::vector<ShapeUnfoldSequence> authored = d.unfoldSequences;
    authored.insert(authored.end(), d.genericSequences.begin(), d.genericSequences.end());
    for (const ShapeUnfoldSequence& q : authored) {
      SequenceCheck c = CheckSequence(b.scene, *t, q);
      EXPECT_TRUE(c.passed) << ToString(d.shapeType) << ": " << c.problem;
      // The next shape starts ahead of this one, so consecutive shapes do not cross.
      for (Vector3 cell : c.laidCells) EXPECT_GE(cell.z, 0) << ToString(d.shapeType);
    }
  }
}

TEST(SequenceCheck, ReportsSequencesThatLandOnTheirTilesOrLeaveARoll) {
  Board b;
  MakeOpenGround(b.scene);
  Shape* cube = b.Template({{0, 0, 0}});
  const struct {
    std::vector<ShapeMoveDirection> d;
    std::string problem;
  } cases[] = {
      // After Forward the laid bottom faces back, and a roll about z (Right) keeps it there.
      {{ShapeMoveDirection::Forward, ShapeMoveDirection::Right, ShapeMoveDirection::Back},
       "roll 3 (Back) has no side to roll onto"},
      {{ShapeMoveDirection::Forward, ShapeMoveDirection::Back},
       "roll 2 (Back) has no side to roll onto"},
      {{ShapeMoveDirection::Forward}, "a roll Forward is left"},
      {{}, "the sequence has no roll"},
  };
  for (const auto& c : cases) {
    SequenceCheck r = CheckSequence(b.scene, *cube, ShapeUnfoldSequence{c.d});
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.problem, c.problem);
  }
}

TEST(SequenceCheck, ReportsTracesThatDoNotRunStrictlyForward) {
  Board b;
  MakeOpenGround(b.scene);
  using D = ShapeMoveDirection;
  constexpr D F = D::Forward, L = D::Left;
  // Each sequence keeps the play rules (no own tile hit, nothing left to roll) and breaks one
  // forward rule, so only the forward part of the check can refuse it.
  const struct {
    Cubes cubes;
    std::vector<D> d;
    std::string problem;
  } cases[] = {
      // A bar across x: its second cell sits beside the first contact point.
      {{{0, 0, 0}, {1, 0, 0}},
       {F, F, F, L},
       "its footprint reaches back to the row of its first contact point"},
      // A cube rolled sideways first lays its tile on the drop row.
      {{{0, 0, 0}}, {L, L, L, F}, "roll 1 lays a tile level with or behind the drop tile"},
      // A standing bar tipped sideways lays its two-high side as two rows.
      {{{0, 0, 0}, {0, 1, 0}}, {F, F, F, L}, "the last roll lays more than one row"},
      // An L whose upper arm hangs back: its last roll lays one row, behind the trace's front.
      {{{0, 0, 1}, {0, 1, 0}, {0, 1, 1}},
       {F, L, F, F, L},
       "the last roll lays short of the frontmost row"},
  };
  for (const auto& c : cases) {
    SequenceCheck r = CheckSequence(b.scene, *b.Template(c.cubes), ShapeUnfoldSequence{c.d});
    EXPECT_FALSE(r.passed) << c.problem;
    EXPECT_EQ(r.problem, c.problem);
  }
  // The same bar along z, and stood up, runs forward with the same rolls.
  SequenceCheck along = CheckSequence(b.scene, *b.Template({{0, 0, 0}, {0, 0, 1}}),
                                      ShapeUnfoldSequence{{F, F, F, L}});
  EXPECT_TRUE(along.passed) << along.problem;
  EXPECT_EQ(along.footprint, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}}));
}

TEST(ShapeContent, ContactPointsComeRearmostFirstThenByX) {
  Board b;
  // A T pointing back: its rearmost cell is not its leftmost one.
  Shape* t = b.Template({{1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
  const Side* bottom = t->GetSideFromFace(FaceType::Bottom);
  ASSERT_TRUE(bottom);
  std::vector<Vector3> local;
  for (const Transform* c : bottom->placement)
    local.push_back(t->transform().InverseTransformPoint(c->position()));
  // The box centre is (1, 0.5, 0.5) in cube units, so cube (x, 0, z) has its bottom at
  // (x - 1, -0.5, z - 0.5).
  EXPECT_EQ(local, (std::vector<Vector3>{
                       {0, -0.5f, -0.5f}, {-1, -0.5f, 0.5f}, {0, -0.5f, 0.5f}, {1, -0.5f, 0.5f}}));
  // Every authored kind follows the same order on every side.
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  ASSERT_TRUE(defs);
  for (const ShapeDefinition& d : *defs) {
    Shape* s = BuildShapeTemplate(b.scene, d, b.materials);
    for (const Side& side : s->sides)
      for (size_t i = 1; i < side.placement.size(); ++i) {
        Vector3 p = s->transform().InverseTransformPoint(side.placement[i - 1]->position());
        Vector3 q = s->transform().InverseTransformPoint(side.placement[i]->position());
        EXPECT_TRUE(p.z < q.z || (p.z == q.z && (p.x < q.x || (p.x == q.x && p.y < q.y))))
            << ToString(d.shapeType) << " " << ToString(side.face) << " contact " << i;
      }
  }
}

TEST(SequenceCheck, ShapeSimulateReturnsACellOfTheLastRollAndCountsLaidFaces) {
  Board b;
  MakeOpenGround(b.scene);
  Shape* bar = b.Template({{0, 0, 0}, {1, 0, 0}});
  SeedRandom seed(7);
  int par = -1;
  std::vector<Vector3> hpath, path, bridge;
  ShapeUnfoldSequence q{{ShapeMoveDirection::Forward, ShapeMoveDirection::Right}};
  Vector3 next = bar->Simulate(q, {3, 0, 4}, seed, par, hpath, path, bridge);
  // Forward lays the two cells ahead; Right then lays the bar's former top at x = 5.
  EXPECT_EQ(par, 3);
  EXPECT_EQ(path, (std::vector<Vector3>{{3, 0, 5}, {4, 0, 5}, {5, 0, 5}}));
  EXPECT_EQ(hpath, path);
  EXPECT_EQ(bridge, (std::vector<Vector3>{{3, 0, 4}, {4, 0, 4}}));
  EXPECT_TRUE(next == (Vector3{5, kLaidFaceHeight, 5}));
  EXPECT_EQ(seed.uses, 1);
}

TEST(BrevantCli, ShapesCheckPassesAndTheTableListsEveryKind) {
  auto run = [](const std::string& args, std::string& out) {
    FILE* p = popen((std::string(BREVANT_CLI_PATH) + " shapes " + args).c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    return pclose(p);
  };
  std::string check, table, json;
  EXPECT_EQ(run("--check", check), 0);
  EXPECT_NE(check.find(" passed, 0 failed"), std::string::npos) << check;
  EXPECT_EQ(run("", table), 0);
  EXPECT_NE(table.find("Weird7"), std::string::npos);
  EXPECT_EQ(run("--json", json), 0);
  EXPECT_NE(json.find("\"reverseFaces\""), std::string::npos);
}

}  // namespace
}  // namespace brevant::test
