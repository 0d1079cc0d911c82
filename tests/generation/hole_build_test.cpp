// Whole builds from the real content: palettes, laying order, slots, sequences, end markers,
// reproducibility, the daily hole and what a finished hole keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content_world.h"
#include "flow/generation_world.h"
#include "flow/lm.h"
#include "generation/hole_report.h"
#include "generation/solution_check.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
#include "puzzle/obstacle.h"

namespace brevant {
namespace {

// The fields that depend only on the hole number and the content.
nlohmann::json Outline(const Hole& h) {
  nlohmann::json j = HoleJson(h);
  nlohmann::json o;
  for (const char* k :
       {"palletteUsed", "shapeOrder", "hintSlotOrder", "parUnfoldSequence", "holeIndex"})
    o[k] = j[k];
  // Cells, not raw floats: a hole placed elsewhere in the world carries other rounding noise.
  Vector3 start = h.startPosition->position();
  nlohmann::json path = nlohmann::json::array();
  for (Vector3 p : h.parPath)
    path.push_back({std::lround(p.x - start.x), std::lround(p.z - start.z)});
  o["parPath"] = path;
  nlohmann::json places = nlohmann::json::array();
  for (Vector3 p : h.unfoldPlaces) places.push_back({std::lround(p.x), std::lround(p.z)});
  o["unfoldPlaces"] = places;
  return o;
}

TEST(HoleBuild, HoleTwoOffersTwoShapesAndTheOthersThree) {
  auto w = MakeContentWorld();
  for (int n : {2, 3, 9, 60}) {
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->palletteUsed.size(), n == 2 ? 2u : 3u) << n;
    EXPECT_EQ(h->shapeOrder.size(), h->palletteUsed.size());
    EXPECT_TRUE(h->ready);
  }
}

TEST(HoleBuild, EachStepMapsToItsOwnSlotEvenForRepeatedTemplates) {
  auto w = MakeContentWorld();
  bool sawRepeat = false;
  for (int n = 2; n <= 80; ++n) {
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h);
    size_t count = h->palletteUsed.size();
    std::vector<int> slots(h->hintSlotOrder.begin(),
                           h->hintSlotOrder.begin() + static_cast<long>(count));
    std::sort(slots.begin(), slots.end());
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(slots[i], static_cast<int>(i)) << "hole " << n;
    for (size_t i = 0; i < count; ++i)
      EXPECT_EQ(h->palletteUsed[static_cast<size_t>(h->hintSlotOrder[i])],
                static_cast<int>(h->shapeOrder[i]));
    std::vector<int> p = h->palletteUsed;
    std::sort(p.begin(), p.end());
    sawRepeat = sawRepeat || std::adjacent_find(p.begin(), p.end()) != p.end();
  }
  EXPECT_TRUE(sawRepeat) << "no palette in the range repeats a template; the case is not exercised";
}

TEST(HoleBuild, SequenceThreeIsFollowedByOneShapeAtMost) {
  auto w = MakeContentWorld();
  // Steps of three sample 67 holes from 2 to 200, which keeps the number of full builds down while
  // still crossing the difficulty steps.
  for (int n = 2; n <= 200; n += 3) {
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h);
    EXPECT_LE(std::count(h->parUnfoldSequence.begin(), h->parUnfoldSequence.end(), 3), 1) << n;
  }
  // Runs through every day of January and February, 59 dailies, and stops when the month turns to
  // 3.
  for (CalendarDate d{2027, 1, 1}; d.month <= 2; d = NextDay(d)) {
    Hole* h = w->BuildDailyHole(d);
    EXPECT_LE(std::count(h->parUnfoldSequence.begin(), h->parUnfoldSequence.end(), 3), 1);
  }
}

TEST(HoleBuild, TheOutlineDependsOnlyOnTheHoleNumber) {
  auto w = MakeContentWorld();
  // The loaded window of hole 7 builds hole 7 second; a fresh play-through builds it later.
  nlohmann::json loaded = Outline(*w->BuildCampaignHole(7));
  // The outline was copied into JSON before this call, so the comparison does not depend on the
  // earlier hole object still existing.
  w->StartFresh();
  while (w->lm().currentHole->hole < 5) w->MoveOn();
  // Hole 7 must already be in the list while hole 5 is current, so it is found here without being
  // asked for by number.
  Hole* fresh = w->lm().FindCampaignHole(7);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(Outline(*fresh), loaded);
}

TEST(HoleBuild, TheSameHoleInTwoWorldsGivesTheSameRecord) {
  auto a = MakeContentWorld();
  nlohmann::json first = HoleJson(*a->BuildCampaignHole(23));
  // The first world goes before the second is made, because lists such as Obstacle::obstacles are
  // static and would be shared by both. The record survives as JSON.
  a.reset();
  auto b = MakeContentWorld();
  EXPECT_EQ(HoleJson(*b->BuildCampaignHole(23)), first);
}

TEST(HoleBuild, HoleThreeEndsOnPathTileTenBeforeItsFixedMarker) {
  auto w = MakeContentWorld();
  Hole* h = w->BuildCampaignHole(3);
  // The index counts from 0, so this is the eleventh entry of parPath. The marker's own place is
  // checked separately below.
  EXPECT_EQ(h->holeIndex, 10);
  Vector3 end = h->endPosition->localPosition();
  EXPECT_EQ(end, (Vector3{8, 0, 6}));
}

TEST(HoleBuild, DailyIsHoleFiftyEndingOnTheLastTileAndSharedBySeedSums) {
  auto w = MakeContentWorld();
  // Dates are given as year, month, day. This one sums to 1 + 2 + 2027 = 2030, as does 2 January,
  // while 3 January gives 2031 and must differ.
  Hole* d = w->BuildDailyHole({2027, 2, 1});
  ASSERT_TRUE(d);
  EXPECT_EQ(d->hole, 50);
  EXPECT_EQ(d->holeType, GameType::Daily);
  EXPECT_EQ(d->palletteUsed.size(), 3u);
  EXPECT_EQ(d->holeIndex, static_cast<int>(d->parPath.size()) - 1);
  EXPECT_EQ(d->transform().position(), (Vector3{1000, 0, 0}));
  // Taken before the next daily is built, since that build replaces this hole and d must not be
  // read afterwards.
  nlohmann::json first = HoleJson(*d);
  // 2 January has the same day + month + year; the old daily is replaced.
  Hole* again = w->BuildDailyHole({2027, 1, 2});
  EXPECT_EQ(HoleJson(*again), first);
  EXPECT_EQ(w->lm().currentDaily, again);
  EXPECT_NE(HoleJson(*w->BuildDailyHole({2027, 1, 3})), first);
}

TEST(HoleBuild, AFinishedHoleOwnsNoMarkersAndHasLandUnderItsOutline) {
  auto w = MakeContentWorld();
  Hole* h = w->BuildCampaignHole(30);
  ASSERT_TRUE(h);
  EXPECT_TRUE(h->obstacles.empty());
  EXPECT_FALSE(h->obstacleGaps.empty());
  EXPECT_TRUE(Obstacle::obstacles.empty());
  for (Vector3 p : h->parPath) {
    bool covered =
        std::any_of(h->groundPieces.begin(), h->groundPieces.end(), [p](const GroundPiece* g) {
          Vector3 q = g->transform().position();
          return SameCell(p, q) && std::fabs(q.y) < 1e-4f;
        });
    // An outline cell may carry an earlier hole's tile instead of one of this hole's.
    if (!covered) {
      for (Hole* other : w->lm().currentHoles)
        for (const GroundPiece* g : other->groundPieces)
          if (SameCell(p, g->transform().position())) covered = true;
    }
    EXPECT_TRUE(covered) << p.x << "," << p.z;
  }
}

TEST(HoleBuild, LandStaysOutOfTheStartRowAndTheRowsAboveTheEnd) {
  auto w = MakeContentWorld();
  Hole* h = w->BuildCampaignHole(12);
  ASSERT_TRUE(h);
  int startRow = static_cast<int>(std::lround(h->startPosition->position().z));
  int endRow = static_cast<int>(std::lround(h->endPosition->position().z));
  for (const GroundPiece* g : h->groundPieces) {
    Vector3 q = g->transform().position();
    int row = static_cast<int>(std::lround(q.z));
    if (row != startRow && row <= endRow) continue;
    bool onOutline = std::any_of(h->parPath.begin(), h->parPath.end(),
                                 [q](Vector3 p) { return SameCell(p, q); });
    EXPECT_TRUE(onOutline) << "side land at " << q.x << "," << q.z;
  }
}

TEST(HoleBuild, TheCheckRefusesATamperedRecord) {
  auto w = MakeContentWorld();
  Hole* h = w->BuildCampaignHole(5);
  ASSERT_TRUE(h);
  // Moving only the first place by seven cells each way leaves the rest of the record intact, so
  // the refusal must name a place that is not offered and not some other problem.
  h->unfoldPlaces[0] = h->unfoldPlaces[0] + Vector3{7, 0, 7};
  SolutionCheck c = CheckRecordedSolution(w->lm(), *h);
  EXPECT_FALSE(c.passed);
  EXPECT_NE(c.problem.find("is not offered"), std::string::npos) << c.problem;
}

}  // namespace
}  // namespace brevant
