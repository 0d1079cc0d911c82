// The search of a hole's play: counts on one-cube holes worked out by hand, shortest solutions of
// generated holes played again through the real drop and timed roll, the bound, and a board left
// as it was found.
#include "analysis/hole_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "flow/generation_world.h"
#include "flow/lm.h"
#include "platform/app_paths.h"
#include "platform/headless/headless_driver.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
#include "puzzle/palette_drop.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

std::unique_ptr<GenerationWorld> MakeWorld() {
  Log::SetEcho(false);
  std::string error;
  auto w = GenerationWorld::Create(AppPaths::ContentDir(), error);
  EXPECT_TRUE(w) << error;
  return w;
}

using Cell = std::pair<int, int>;

// A hand-made hole: land on exactly `land`, the start on (0, 0), the end on `end`.
Hole& MakeHole(GenerationWorld& w, const std::vector<Cell>& land, Cell end,
               std::vector<ShapeType> palette) {
  LM& lm = w.lm();
  GameObject* o = w.scene().Instantiate(*lm.holeTemplate, Vector3{}, Quaternion::Identity());
  Hole& h = *o->GetComponent<Hole>();
  h.hole = 99;
  h.startPosition->SetLocalPosition({0, 0, 0});
  h.endPosition->SetLocalPosition(
      {static_cast<float>(end.first), 0, static_cast<float>(end.second)});
  for (ShapeType t : palette) h.palletteUsed.push_back(static_cast<int>(t));
  for (auto [x, z] : land) {
    GroundPiece* g = lm.InstantiateGroundPiece({static_cast<float>(x), 0, static_cast<float>(z)},
                                               Quaternion::Identity(), nullptr);
    g->transform().SetParent(&h.transform(), true);
    h.groundPieces.push_back(g);
  }
  return h;
}

std::string Moves(const std::vector<SolverMove>& moves) {
  std::string out;
  for (const SolverMove& m : moves) out += (out.empty() ? "" : ", ") + MoveText(m);
  return out;
}

// A cube dropped on a tile lays its bottom there; rolled, it lays the side it rolls onto. A roll
// is open onto free land only, and a cube never rolls back onto the side it just laid (that side
// has left it). Each case is counted by walking those rules on paper.
struct CubeCase {
  const char* name;
  std::vector<Cell> land;
  Cell end;
  std::vector<ShapeType> palette;
  std::int64_t positions, movePositions, forced, winning, deadEnds;
  double randomWin;
  const char* shortest;
};

TEST(HoleSolver, CountsOfOneCubeHolesAgreeWithTheCountsWorkedByHand) {
  const std::vector<CubeCase> cases = {
      // Square (0,0) (1,0) (0,1) (1,1), end on (1,1): after the drop forward or right; from either
      // cell the only open roll reaches the end. Positions: start, drop, F, R, FR, RF.
      {"square",
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
       {1, 1},
       {ShapeType::Cube},
       6,
       4,
       3,
       2,
       0,
       1.0,
       "drop 0 0 0, roll forward, roll right"},
      // A strip of three: the drop, then forward twice, nothing else is open.
      {"strip",
       {{0, 0}, {0, 1}, {0, 2}},
       {0, 2},
       {ShapeType::Cube},
       4,
       3,
       3,
       1,
       0,
       1.0,
       "drop 0 0 0, roll forward, roll forward"},
      // An L, end at (2,0): forward leads to (0,1), from where no roll is open and the palette is
      // empty; right, then right again, wins. Random play takes either branch half the time.
      {"L",
       {{0, 0}, {0, 1}, {1, 0}, {2, 0}},
       {2, 0},
       {ShapeType::Cube},
       5,
       3,
       2,
       1,
       1,
       0.5,
       "drop 0 0 0, roll right, roll right"},
      // Two tiles apart, the end on the far one, and two cubes: the first cube dropped on the
      // start has no roll open (no land beside it), and a drop whose shape cannot roll leaves the
      // palette closed, so the second never comes down. Positions: start (one choice, the two
      // cubes being one kind), the drop (a dead end).
      {"a drop with no roll",
       {{0, 0}, {2, 0}},
       {2, 0},
       {ShapeType::Cube, ShapeType::Cube},
       2,
       1,
       1,
       0,
       1,
       0.0,
       ""},
      // A strip of seven with two cubes: the first lays (0,0) to (0,3) and stops, its bottom now
      // facing forward; the palette opens on (0,3), where the second cube goes on to (0,6). The
      // two cubes are one choice, so there is one list of nine positions, every one forced.
      {"two cubes",
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}},
       {0, 6},
       {ShapeType::Cube, ShapeType::Cube},
       9,
       8,
       8,
       1,
       0,
       1.0,
       "drop 0 0 0, roll forward, roll forward, roll forward, drop 1 0 3, roll forward, roll "
       "forward, roll forward"},
  };
  for (const CubeCase& c : cases) {
    auto w = MakeWorld();
    ASSERT_TRUE(w);
    Hole& h = MakeHole(*w, c.land, c.end, c.palette);
    SolveReport r = SolveHole(w->lm(), h);
    EXPECT_TRUE(r.complete) << c.name;
    EXPECT_EQ(r.positions, c.positions) << c.name;
    EXPECT_EQ(r.movePositions, c.movePositions) << c.name;
    EXPECT_EQ(r.forcedPositions, c.forced) << c.name;
    EXPECT_EQ(r.winningLists, c.winning) << c.name;
    EXPECT_EQ(r.dropPlans, c.winning > 0 ? 1 : 0) << c.name;
    EXPECT_EQ(r.deadEnds, c.deadEnds) << c.name;
    EXPECT_DOUBLE_EQ(r.randomWinChance, c.randomWin) << c.name;
    EXPECT_EQ(Moves(r.shortest), c.shortest) << c.name;
  }
}

// Plays `moves` on `hole` as a player would: each drop where a drag over the tile with the
// finger on that contact point puts the shape, each roll a timed roll the scene animates.
bool PlaysToAWin(GenerationWorld& w, Hole& hole, const std::vector<SolverMove>& moves,
                 std::string& why) {
  LM& lm = w.lm();
  HeadlessDriver driver(w.scene());
  lm.currentHole = &hole;
  lm.currentGameType = hole.holeType;
  lm.moves.clear();
  lm.moveCount = 0;
  lm.winLevelCalls = 0;
  std::vector<Shape*> slots;
  for (int type : hole.palletteUsed) {
    const Shape* t = nullptr;
    for (const Shape* s : lm.levelShapes)
      if (static_cast<int>(s->shapeType) == type) t = s;
    GameObject* copy = w.scene().Instantiate(t->gameObject(), {0, -100, 0}, Quaternion::Identity());
    slots.push_back(copy->GetComponent<Shape>());
  }
  const Vector3 start = hole.startPosition->position();
  bool won = false;
  for (const SolverMove& m : moves) {
    if (won) {
      why = "moves left after the win";
      return false;
    }
    if (m.drop) {
      Vector3 spot = start + Vector3{static_cast<float>(m.spotX), 0, static_cast<float>(m.spotZ)};
      std::vector<Vector3> offered = OfferedDropSpots(lm);
      auto at = std::find_if(offered.begin(), offered.end(),
                             [spot](Vector3 p) { return SameCell(p, spot); });
      if (at == offered.end() ||
          !DropOnSpot(lm, *slots[static_cast<size_t>(m.slot)], *at, m.contact)) {
        why = MoveText(m) + " is refused";
        return false;
      }
    } else {
      Shape* s = lm.currentShape;
      if (!s || !s->Unfold(m.direction, 0.2f)) {
        why = MoveText(m) + " is refused";
        return false;
      }
      driver.RunUntil([s] { return !s->isMoving; }, 600);
    }
    won = lm.winLevelCalls > 0;
  }
  for (Shape* s : slots) {
    s->CleanupShape();
    w.scene().Destroy(&s->gameObject());
  }
  lm.currentShape = nullptr;
  w.Flush();
  return won;
}

// Hole 2 (two shapes), hole 10 (three, own sequences), hole 100 and a daily (generic ones): one
// hole a case (0 for the daily), so CTest searches them side by side.
class ShortestSolutionOf : public ::testing::TestWithParam<int> {};

TEST_P(ShortestSolutionOf, AGeneratedHoleWinsWhenPlayedAsAPlayerWould) {
  auto w = MakeWorld();
  ASSERT_TRUE(w);
  const int n = GetParam();
  Hole* h = n > 0 ? w->BuildCampaignHole(n) : w->BuildDailyHole({2027, 3, 14});
  ASSERT_TRUE(h);
  SolveReport r = SolveHole(w->lm(), *h);
  ASSERT_TRUE(r.complete);
  EXPECT_GE(r.winningLists, 1);
  EXPECT_GE(r.winningLists, r.dropPlans);
  EXPECT_GT(r.movePositions, r.forcedPositions) << "some position offers a choice";
  ASSERT_FALSE(r.shortest.empty());
  EXPECT_TRUE(r.shortest.front().drop);
  std::string why;
  EXPECT_TRUE(PlaysToAWin(*w, *h, r.shortest, why)) << Moves(r.shortest) << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(HoleSolver, ShortestSolutionOf, ::testing::Values(2, 10, 100, 0),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param > 0 ? "Hole" + std::to_string(param.param)
                                                  : std::string("Daily20270314");
                         });

TEST(HoleSolver, ASearchLeavesTheBoardAsItFoundItAndRepeatsItsFigures) {
  auto w = MakeWorld();
  ASSERT_TRUE(w);
  Hole* h = w->BuildCampaignHole(10);
  ASSERT_TRUE(h);
  const size_t objects = w->scene().ObjectCount();
  SolveReport first = SolveHole(w->lm(), *h);
  w->Flush();
  EXPECT_EQ(w->scene().ObjectCount(), objects);
  EXPECT_TRUE(w->lm().placedItemsPos.empty());
  EXPECT_EQ(w->lm().currentShape, nullptr);
  SolveReport second = SolveHole(w->lm(), *h);
  EXPECT_EQ(second.positions, first.positions);
  EXPECT_EQ(second.winningLists, first.winningLists);
  EXPECT_EQ(second.dropPlans, first.dropPlans);
  EXPECT_EQ(second.forcedPositions, first.forcedPositions);
  EXPECT_EQ(Moves(second.shortest), Moves(first.shortest));
}

TEST(HoleSolver, TheBoundOnPositionsStopsTheSearchAndSaysSo) {
  auto w = MakeWorld();
  ASSERT_TRUE(w);
  Hole* h = w->BuildCampaignHole(10);
  ASSERT_TRUE(h);
  SolveLimits limits;
  limits.maxPositions = 50;
  SolveReport r = SolveHole(w->lm(), *h, limits);
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.positions, 50);
  limits.maxPositions = 1'000'000;
  EXPECT_TRUE(SolveHole(w->lm(), *h, limits).complete);
}

}  // namespace
}  // namespace brevant
