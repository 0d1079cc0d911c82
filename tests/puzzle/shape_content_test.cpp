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
      EXPECT_TRUE(introductions.insert(d.minimumHole).second) << "two kinds introduced on hole " << d.minimumHole;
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
      ASSERT_FALSE(side.reverseFaces.empty()) << ToString(d.shapeType) << " " << ToString(side.face);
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
      for (auto n : {std::array<int, 3>{c[0] + 1, c[1], c[2]}, std::array<int, 3>{c[0], c[1] + 1, c[2]},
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
    for (const ShapeUnfoldSequence& q : d.unfoldSequences) {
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
  const struct { std::vector<ShapeMoveDirection> d; std::string problem; } cases[] = {
      // After Forward the laid bottom faces back, and a roll about z (Right) keeps it there.
      {{ShapeMoveDirection::Forward, ShapeMoveDirection::Right, ShapeMoveDirection::Back},
       "roll 3 (Back) has no side to roll onto"},
      {{ShapeMoveDirection::Forward, ShapeMoveDirection::Back}, "roll 2 (Back) has no side to roll onto"},
      {{ShapeMoveDirection::Forward}, "a roll Forward is left"},
      {{}, "the sequence has no roll"},
  };
  for (const auto& c : cases) {
    SequenceCheck r = CheckSequence(b.scene, *cube, ShapeUnfoldSequence{c.d});
    EXPECT_FALSE(r.passed);
    EXPECT_EQ(r.problem, c.problem);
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
