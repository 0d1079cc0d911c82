// The land rules: free-cell checks, row sweeps that do not count the outline, sunken edges,
// bridges over missing rows, removed objects leaving their owner's lists.
#include <algorithm>

#include "board_fixture.h"

namespace brevant {
namespace {

using GroundGeneration = BoardFixture;

TEST_F(GroundGeneration, APointIsFreeOnlyOverTheGrid) {
  Hole& h = MakeHole(5, GameType::Campaign, {}, {}, {0, 0, 4}, {});
  GroundPiece* t = Tile(h, {2, 0, 2});
  Marker(h, {3, 0, 2});
  GroundPiece* hit = nullptr;
  EXPECT_TRUE(lm->CheckPointForGround({1, 0, 2}, h, hit));
  EXPECT_EQ(hit, nullptr);
  EXPECT_FALSE(lm->CheckPointForGround({2, 0, 2}, h, hit));
  EXPECT_EQ(hit, t);
  EXPECT_FALSE(lm->CheckPointForGround({3, 0, 2}, h));
}

TEST_F(GroundGeneration, SweepsCountExactlyTheirStepsPastTheOutline) {
  // One row of outline left of its first cell: the left sweep walks across it without counting.
  std::vector<Vector3> path = {{0, 0, 1}, {-1, 0, 1}, {-2, 0, 1}};
  Hole& h = MakeHole(1, GameType::Campaign, {}, {0, 0, 0}, {0, 0, 2}, path);
  SeedRandom seed(11), mirror(11);
  lm->RunAtOnce(lm->GenerateGround(h, {}, seed, nullptr));
  // Rows in source order: the start row 0, the outline row 1, the end row 2.
  for (int row = 0; row <= 2; ++row) {
    int steps = mirror.GetRandom(3, 6);
    int rand = mirror.GetRandom(0, 10);
    bool drop = false;
    if (rand > 7) {
      ++steps;
      drop = rand > 8;
    }
    int rightSteps = mirror.GetRandom(3, 6);
    int left = 0, right = 0;
    float leftmost = 0;
    for (const GroundPiece* g : h.groundPieces) {
      Vector3 q = g->transform().position();
      if (!SameCell(q, {q.x, 0, static_cast<float>(row)})) continue;
      bool outline =
          std::any_of(path.begin(), path.end(), [q](Vector3 p) { return SameCell(p, q); });
      if (q.x < 0.5f && !outline) ++left;
      if (q.x > 0.5f) ++right;
      leftmost = std::min(leftmost, q.x);
    }
    EXPECT_EQ(left, steps) << "row " << row;
    EXPECT_EQ(right, rightSteps) << "row " << row;
    for (const GroundPiece* g : h.groundPieces) {
      Vector3 q = g->transform().position();
      if (SameCell(q, {leftmost, 0, static_cast<float>(row)})) {
        EXPECT_EQ(q.y < -0.5f, drop) << "row " << row;
      }
    }
  }
  EXPECT_EQ(seed.uses, mirror.uses);
  for (Vector3 p : path) EXPECT_EQ(TilesAt(h, p), 1);
}

TEST_F(GroundGeneration, AMissingRowAboveLandThatStoppedABridgeRunIsBridgedFromThatLand) {
  // Rows 1 and 2 are skipped by the outline (on rows 0 and 3); the cell above the start already
  // holds land of another hole, so row 1 gets no bridge. That land lies below row 2, which is
  // bridged from it up to the outline; before, row 2 was skipped as having no land below.
  Hole& other = MakeHole(4, GameType::Campaign, {}, {}, {}, {});
  Tile(other, {10, 0, 1});
  Hole& h =
      MakeHole(5, GameType::Campaign, {10, 0, 0}, {0, 0, 0}, {0, 0, 3}, {{10, 0, 0}, {10, 0, 3}});
  SeedRandom seed(5);
  lm->RunAtOnce(lm->GenerateGround(h, {}, seed, nullptr));
  std::vector<Vector3> bridges;
  for (const Transform* b : h.bridgePieces) bridges.push_back(Flatten(b->position()));
  EXPECT_EQ(bridges, (std::vector<Vector3>{{10, 0, 2}}));
  EXPECT_EQ(TilesAt(other, {10, 0, 1}), 1) << "the other hole's land stays";
  EXPECT_FALSE(Log::Contains("generation error", LogLevel::Error));
}

TEST_F(GroundGeneration, ABridgeRunStopsAtLandAndClearsMarkersOfAnyBuild) {
  Hole& a = MakeHole(6, GameType::Campaign, {}, {}, {}, {});
  Obstacle* m = Marker(a, {0, 0, 2});
  Hole& h = MakeHole(7, GameType::Campaign, {}, {0, 0, 0}, {0, 0, 4}, {{0, 0, 0}, {0, 0, 4}});
  Tile(h, {0, 0, 3});
  EXPECT_TRUE(lm->CheckPointForGroundClearObstacles({0, 0, 2}, h));
  EXPECT_TRUE(a.obstacles.empty()) << "the marker stays listed by the hole that placed it";
  EXPECT_TRUE(m->gameObject().destroyed());
  EXPECT_FALSE(lm->CheckPointForGroundClearObstacles({0, 0, 3}, h));
  world->Flush();
  EXPECT_TRUE(Obstacle::obstacles.empty());
}

TEST_F(GroundGeneration, SalvagedTilesMoveToTheNewHole) {
  Hole& old = MakeHole(1, GameType::Campaign, {}, {}, {}, {});
  GroundPiece* t = Tile(old, {0, 0, 0});
  t->setShadow = true;
  Hole& h = MakeHole(5, GameType::Campaign, {}, {}, {}, {});
  GroundPiece* got = lm->InstantiateGroundPiece({4, 0, 4}, Quaternion::Identity(), &old);
  EXPECT_EQ(got, t);
  EXPECT_TRUE(old.groundPieces.empty());
  EXPECT_EQ(got->transform().position(), (Vector3{4, 0, 4}));
  EXPECT_FALSE(got->setShadow);
  (void)h;
}

}  // namespace
}  // namespace brevant
