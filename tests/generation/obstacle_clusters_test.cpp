// The obstacle walk: when it places nothing, where markers may go, what they remove, the bound.
#include <cmath>

#include "board_fixture.h"

namespace brevant {
namespace {

using ObstacleClusters = BoardFixture;

TEST_F(ObstacleClusters, NoCountOrNoSupplyDrawsNothing) {
  Hole& h = MakeHole(30, GameType::Campaign, {}, {}, {0, 0, 10}, {{0, 0, 5}});
  // Each pair zeroes one input: count 0 with supply 5, then count 4 with supply 0. Either must
  // return before the first draw, since an extra draw would shift the later draws of the same
  // seed.
  for (auto [count, supply] : {std::pair{0, 5}, std::pair{4, 0}}) {
    SeedRandom seed(1);
    int s = supply;
    lm->SpawnObstacleCluster(count, {0, 0, 5}, s, h, 0, 10, seed);
    EXPECT_EQ(seed.uses, 0);
    EXPECT_TRUE(h.obstacles.empty());
  }
}

TEST_F(ObstacleClusters, SupplyIsSharedAcrossClusters) {
  Hole& h = MakeHole(11, GameType::Campaign, {}, {}, {0, 0, 12}, {{0, 0, 6}});
  SeedRandom seed(3);
  // The walk lowers this variable in place. The first call wants five markers, places one and
  // leaves 0, so the second call, given the same variable, returns without a draw.
  int supply = 1;
  lm->SpawnObstacleCluster(5, {0, 0, 6}, supply, h, 0, 12, seed);
  EXPECT_EQ(h.obstacles.size(), 1u);
  EXPECT_EQ(supply, 0);
  int uses = seed.uses;
  lm->SpawnObstacleCluster(5, {0, 0, 6}, supply, h, 0, 12, seed);
  EXPECT_EQ(seed.uses, uses);
}

TEST_F(ObstacleClusters, MarkersStayStrictlyBetweenTheRowsAndOffEveryOutline) {
  std::vector<Vector3> path;
  for (int z = 0; z <= 8; ++z) path.push_back({0, 0, static_cast<float>(z)});
  Hole& prev = MakeHole(19, GameType::Campaign, {}, {}, {}, {{1, 0, 4}, {-1, 0, 4}});
  Hole& h = MakeHole(20, GameType::Campaign, {}, {0, 0, 0}, {0, 0, 8}, path);
  SeedRandom seed(7);
  int supply = 30;
  lm->SpawnObstacleCluster(15, {0, 0, 4}, supply, h, 0, 8, seed);
  ASSERT_FALSE(h.obstacles.empty());
  for (const Obstacle* o : h.obstacles) {
    Vector3 p = o->transform().position();
    EXPECT_GT(p.z, 0.5f);
    EXPECT_LT(p.z, 7.5f);
    EXPECT_FALSE(std::fabs(p.x) < 0.5f) << "on the outline at z " << p.z;
    EXPECT_FALSE(std::fabs(std::fabs(p.x) - 1) < 0.5f && std::fabs(p.z - 4) < 0.5f)
        << "on the earlier outline";
    // The 3 × 3 blocks of this hole's markers stay free.
    EXPECT_FALSE(std::fabs(p.x) <= 1 && (p.z <= 1 || p.z >= 7));
  }
  (void)prev;
}

TEST_F(ObstacleClusters, TheBuildGuardsItsOwnMarkersWhateverHoleIsCurrent) {
  Hole& played = MakeHole(3, GameType::Campaign, {}, {40, 0, 0}, {40, 0, 9}, {});
  Hole& building = MakeHole(6, GameType::Campaign, {}, {0, 0, 0}, {5, 0, 9}, {});
  lm->currentHole = &played;
  // True means the position is refused. (1, 1) and (4, 10) are corners of the 3 × 3 blocks round
  // the building hole's markers at (0, 0) and (5, 9). Below, (41, 1) touches only the played
  // hole's start and (2, 2) lies one tile outside the block, so both are free.
  EXPECT_TRUE(lm->CheckObstaclePosition({1, 0, 1}, false, building));
  EXPECT_TRUE(lm->CheckObstaclePosition({4, 0, 10}, false, building));
  EXPECT_FALSE(lm->CheckObstaclePosition({41, 0, 1}, false, building));
  EXPECT_FALSE(lm->CheckObstaclePosition({2, 0, 2}, false, building));
  // A daily hole guards only its own outline.
  Hole& daily = MakeHole(50, GameType::Daily, {1000, 0, 0}, {}, {0, 0, 9}, {{1000, 0, 3}});
  EXPECT_TRUE(lm->CheckObstaclePosition({1000, 0, 3}, true, daily));
  EXPECT_FALSE(lm->CheckObstaclePosition({1000, 0, 0}, true, daily));
}

TEST_F(ObstacleClusters, ADailyMarkerRemovesLandAndTheTileLeavesItsHole) {
  Hole& h =
      MakeHole(50, GameType::Daily, {1000, 0, 0}, {}, {0, 0, 4}, {{1000, 0, 0}, {1000, 0, 4}});
  for (int x = -3; x <= 3; ++x)
    for (int z = 1; z <= 3; ++z)
      Tile(h, {1000.0f + static_cast<float>(x), 0, static_cast<float>(z)});
  size_t before = h.groundPieces.size();
  SeedRandom seed(9);
  int supply = 3;
  lm->SpawnObstacleCluster(3, {1000, 0, 2}, supply, h, 0, 4, seed);
  ASSERT_EQ(h.obstacles.size(), 3u);
  size_t removed = before - h.groundPieces.size();
  EXPECT_GE(removed, 1u);
  for (const GroundPiece* g : h.groundPieces) EXPECT_FALSE(g->gameObject().destroyed());
  world->Flush();
}

TEST_F(ObstacleClusters, ACampaignMarkerNeverRemovesAnotherHolesLand) {
  Hole& prev = MakeHole(9, GameType::Campaign, {}, {}, {}, {});
  for (int x = -6; x <= 6; ++x)
    for (int z = 1; z <= 3; ++z) Tile(prev, {static_cast<float>(x), 0, static_cast<float>(z)});
  Hole& h = MakeHole(10, GameType::Campaign, {}, {0, 0, -6}, {0, 0, 10}, {});
  size_t before = prev.groundPieces.size();
  SeedRandom seed(4);
  int supply = 6;
  // The walk starts in the middle of the earlier hole's land, 13 tiles wide on rows 1 to 3, and
  // those rows are within its bounds of -6 and 10. Only the land's owner rules them out.
  lm->SpawnObstacleCluster(6, {0, 0, 2}, supply, h, -6, 10, seed);
  EXPECT_EQ(prev.groundPieces.size(), before);
  for (const Obstacle* o : h.obstacles) {
    Vector3 p = o->transform().position();
    EXPECT_FALSE(p.z > 0.5f && p.z < 3.5f && std::fabs(p.x) <= 6.5f);
  }
}

TEST_F(ObstacleClusters, AWalkWithNoAllowedRowIsAbandonedAfterItsBound) {
  Hole& h = MakeHole(30, GameType::Campaign, {}, {0, 0, 0}, {0, 0, 1}, {});
  SeedRandom seed(12);
  int supply = 10;
  // No whole row lies strictly between 0 and 1, so every attempt is refused and the supply stays
  // at 10.
  lm->SpawnObstacleCluster(5, {0, 0, 0}, supply, h, 0, 1, seed);
  EXPECT_TRUE(h.obstacles.empty());
  EXPECT_EQ(supply, 10);
  // Each attempt costs two draws even when it is refused, so the bound on attempts also fixes how
  // far the seed advances.
  EXPECT_EQ(seed.uses, 2 * LM::kMaxObstacleWalkAttempts);
  EXPECT_TRUE(Log::Contains("cluster abandoned", LogLevel::Warning));
}

}  // namespace
}  // namespace brevant
