// Builds of holes that overlap in time, as a build that gives frames back can be asked for again
// before it ends: the second waits for the first, or is refused when it must end at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content_world.h"
#include "flow/lm.h"
#include "generation/hole_report.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

std::vector<int> Numbers(const LM& lm) {
  std::vector<int> out;
  for (const Hole* h : lm.currentHoles) out.push_back(h->hole);
  return out;
}

// Steps frames until no build of the LM is running (or gives up).
void RunBuildsOut(GenerationWorld& w, const std::vector<RoutineId>& ids) {
  for (int frame = 0; frame < 5000; ++frame) {
    bool running = std::any_of(ids.begin(), ids.end(),
                               [&](RoutineId id) { return w.lm().IsRoutineRunning(id); });
    if (!running) return;
    w.scene().Step(1.0f / 60);
  }
  FAIL() << "the builds never ended";
}

TEST(OverlappingBuilds, ASecondNextHoleBuildWaitsForTheFirstAndBothLandAsBuiltInTurn) {
  // The same two moves on, one after the other.
  auto inTurn = MakeContentWorld();
  ASSERT_TRUE(inTurn);
  inTurn->StartFresh();
  inTurn->MoveOn();
  inTurn->MoveOn();

  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  w->StartFresh();
  // Played, a build gives frames back: both are asked for in the same frame.
  w->lm().aiActive = false;
  RoutineId first = w->lm().StartRoutine(w->lm().BuildNextHole(2));
  RoutineId second = w->lm().StartRoutine(w->lm().BuildNextHole(3));
  ASSERT_TRUE(w->lm().IsRoutineRunning(first));
  RunBuildsOut(*w, {first, second});
  w->Flush();

  EXPECT_EQ(Numbers(w->lm()), Numbers(inTurn->lm()));
  ASSERT_TRUE(w->lm().currentHole);
  EXPECT_EQ(w->lm().currentHole->hole, 3);
  // Hole 6 starts where hole 5 ends, so it is the hole a build in turn makes.
  for (int n : {5, 6}) {
    const Hole* got = w->lm().FindCampaignHole(n);
    const Hole* want = inTurn->lm().FindCampaignHole(n);
    ASSERT_TRUE(got && want) << n;
    EXPECT_TRUE(got->ready) << n;
    EXPECT_EQ(HoleJson(*got).dump(), HoleJson(*want).dump()) << "hole " << n;
  }
}

TEST(OverlappingBuilds, ABuildThatMustEndAtOnceIsRefusedWhileAnotherRuns) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  w->StartFresh();
  w->lm().aiActive = false;
  RoutineId first = w->lm().StartRoutine(w->lm().BuildNextHole(2));
  ASSERT_TRUE(w->lm().IsRoutineRunning(first));
  Log::Clear();
  w->lm().RunAtOnce(w->lm().BuildNextHole(3));
  EXPECT_TRUE(Log::Contains("another build of holes is running", LogLevel::Error));
  RunBuildsOut(*w, {first});
  w->Flush();
  EXPECT_EQ(Numbers(w->lm()), (std::vector<int>{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace brevant
