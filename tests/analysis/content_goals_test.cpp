// The shipped content against what the campaign and the dailies should offer: every sequence the
// cube can follow laid by a fair share of the late campaign's shapes, no hole that repeats the
// rolls of the one before, dailies that differ from day to day and leave something to find, and
// first holes that are no wall after hole 3. The figures of the whole campaign up to 3000 are
// bench/bench_content_goals.cpp's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "analysis/hole_solver.h"
#include "analysis/hole_stats.h"
#include "flow/lm.h"
#include "generation/content_world.h"
#include "platform/app_paths.h"
#include "platform/render/material.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"
#include "puzzle/open_ground.h"
#include "puzzle/shape.h"
#include "puzzle/shape_content.h"
#include "puzzle/shape_sequence_check.h"

namespace brevant {
namespace {

// The five-roll sequences the cube can follow under the sequence check (no own tile hit, nothing
// left to roll, a trace that runs forward and ends on its front row), as letters.
std::set<std::string> CubeSequences() {
  Scene scene;
  MakeOpenGround(scene);
  auto defs = LoadShapeDefinitions(AppPaths::Content("shapes.json"));
  EXPECT_TRUE(defs);
  if (!defs) return {};
  ShapeMaterials materials{MakeMaterial("ShapeOuter", Color::White()),
                           MakeMaterial("ShapeInner", Color::White())};
  std::vector<Shape*> kinds = BuildShapeTemplates(scene, *defs, materials);
  auto cube = std::find_if(kinds.begin(), kinds.end(),
                           [](const Shape* s) { return s->shapeType == ShapeType::Cube; });
  EXPECT_NE(cube, kinds.end());
  if (cube == kinds.end()) return {};
  const ShapeMoveDirection directions[] = {ShapeMoveDirection::Forward, ShapeMoveDirection::Back,
                                           ShapeMoveDirection::Left, ShapeMoveDirection::Right};
  std::set<std::string> out;
  for (int code = 0; code < 4 * 4 * 4 * 4 * 4; ++code) {
    ShapeUnfoldSequence q;
    std::string letters;
    for (int k = 0, c = code; k < 5; ++k, c /= 4) {
      q.directions.push_back(directions[c % 4]);
      letters += ToString(q.directions.back()).front();
    }
    if (CheckSequence(scene, **cube, q).passed) out.insert(letters);
  }
  return out;
}

// How many of the shapes laid follow each sequence, from roll patterns ("FRRRF FLFFL FFRFF").
struct Laid {
  std::map<std::string, int> bySequence;
  int shapes = 0;
  void Add(const std::string& pattern) {
    for (const std::string& q : PatternSequences(pattern)) {
      ++bySequence[q];
      ++shapes;
    }
  }
  double Percent(const std::string& sequence) const {
    auto it = bySequence.find(sequence);
    return it == bySequence.end() ? 0 : 100.0 * it->second / shapes;
  }
};

TEST(ContentGoals, TheCubeFollowsTenSequences) {
  // Five rolls that start forward, never roll back and end on the front row: the strips
  // FRRRF/FLLLF, the steps FRFRF/FLFLF and FRRFR/FLLFL, the jogs FFRFF/FFLFF and FRFFR/FLFFL.
  EXPECT_EQ(CubeSequences(), (std::set<std::string>{"FFLFF", "FFRFF", "FLFFL", "FLFLF", "FLLFL",
                                                    "FLLLF", "FRFFR", "FRFRF", "FRRFR", "FRRRF"}));
}

TEST(ContentGoals, HolesFiftyToAThousandLayEverySequenceAndNeverRepeatTheirNeighbour) {
  const std::set<std::string> cube = CubeSequences();
  ASSERT_FALSE(cube.empty());
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  // One play-through builds each hole once, as a player meets them.
  w->StartFresh();
  Laid laid;
  std::set<std::string> patterns;
  std::string previous;
  int sharing = 0;
  while (Hole* h = w->MoveOn()) {
    if (h->hole < 50) continue;
    std::string pattern = RollPattern(w->lm(), *h);
    laid.Add(pattern);
    patterns.insert(pattern);
    if (pattern == previous) {
      ++sharing;
      ADD_FAILURE() << "holes " << h->hole - 1 << " and " << h->hole << " both roll " << pattern;
    }
    previous = pattern;
    if (h->hole == 1000) break;
  }
  ASSERT_EQ(laid.shapes, 951 * 3);
  for (const std::string& q : cube) {
    EXPECT_GE(laid.Percent(q), 5.0) << q;
    EXPECT_LE(laid.Percent(q), 20.0) << q;
  }
  EXPECT_GE(patterns.size(), 400u);
  EXPECT_EQ(sharing, 0);
}

TEST(ContentGoals, TheDailiesOf2027DifferFromDayToDayAndLeaveSomethingToFind) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  // The date's seed is a sum, so one year has few distinct holes: each is searched once and
  // counts for every day that shares its seed.
  std::map<int, int> daysOfSeed;
  std::map<int, std::int64_t> winningOfSeed;
  std::set<std::string> patterns;
  Laid laid;
  for (CalendarDate d{2027, 1, 1}; d.year == 2027; d = NextDay(d)) {
    Hole* h = w->BuildDailyHole(d);
    ASSERT_TRUE(h) << ToString(d);
    std::string pattern = RollPattern(w->lm(), *h);
    laid.Add(pattern);
    patterns.insert(pattern);
    int seed = LMGeneration::DailySeed(d);
    if (daysOfSeed[seed]++ == 0) winningOfSeed[seed] = SolveHole(w->lm(), *h).winningLists;
  }
  EXPECT_EQ(daysOfSeed.size(), 42u);
  EXPECT_GE(patterns.size(), 35u);
  for (const auto& [sequence, count] : laid.bySequence)
    EXPECT_LE(laid.Percent(sequence), 30.0) << sequence;
  // The median day: the one at which half the year's days have been counted, fewest lists first.
  std::vector<std::pair<std::int64_t, int>> days;
  for (const auto& [seed, n] : daysOfSeed) days.emplace_back(winningOfSeed[seed], n);
  std::sort(days.begin(), days.end());
  int counted = 0;
  std::int64_t median = 0;
  for (const auto& [winning, n] : days) {
    counted += n;
    median = winning;
    if (2 * counted >= 365) break;
  }
  EXPECT_GE(median, 8);
}

TEST(ContentGoals, HolesFourToTenAreNoWallAfterHoleThree) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  std::map<int, SolveReport> report;
  for (int n = 3; n <= 10; ++n) {
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h) << n;
    report[n] = SolveHole(w->lm(), *h);
    ASSERT_TRUE(report[n].complete) << n;
  }
  // The holes that follow the first three introduce a kind each; none may stop a newcomer the
  // way a hole that random play wins once in a thousand tries does (hole 4 once did, against
  // 2.7 % for hole 3): each is won by random play at least half as often as hole 3 and offers at
  // least a third of its winning move lists, and the middle one of them is as easy as hole 3.
  const SolveReport& three = report[3];
  std::vector<double> chances;
  for (int n = 4; n <= 10; ++n) {
    EXPECT_GE(report[n].randomWinChance, three.randomWinChance / 2) << "hole " << n;
    EXPECT_GE(3 * report[n].winningLists, three.winningLists) << "hole " << n;
    chances.push_back(report[n].randomWinChance);
  }
  EXPECT_GE(Percentile(chances, 0.5), three.randomWinChance);
}

}  // namespace
}  // namespace brevant
