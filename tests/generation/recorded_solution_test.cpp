// Built holes against their own recorded solution: played through the real drop and roll, and
// the early holes' fixed end markers lying on the path that solution lays.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "content_world.h"
#include "flow/generation_world.h"
#include "flow/lm.h"
#include "generation/fixed_end_markers.h"
#include "generation/solution_check.h"
#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/scene/transform.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// Up to 120 the campaign meets every kind's own sequences (below 50) and the generic ones with
// every difficulty's first draws (from 50). The stretch is cut into pieces that CTest runs side
// by side; each builds its holes in a world of its own.
struct HoleStretch {
  int first, last;
};
void PrintTo(const HoleStretch& s, std::ostream* os) {
  *os << "holes " << s.first << "-" << s.last;
}

class RecordedSolutionStretch : public ::testing::TestWithParam<HoleStretch> {};

TEST_P(RecordedSolutionStretch, EveryCampaignHoleIsWonByItsOwnSolution) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  for (int n = GetParam().first; n <= GetParam().last; ++n) {
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h) << n;
    SolutionCheck c = CheckRecordedSolution(w->lm(), *h);
    EXPECT_TRUE(c.passed) << "hole " << n << ": " << c.problem;
  }
}

INSTANTIATE_TEST_SUITE_P(EarlyCampaign, RecordedSolutionStretch,
                         ::testing::Values(HoleStretch{2, 25}, HoleStretch{26, 49},
                                           HoleStretch{50, 73}, HoleStretch{74, 97},
                                           HoleStretch{98, 120}),
                         [](const auto& stretch) {
                           return "Holes" + std::to_string(stretch.param.first) + "To" +
                                  std::to_string(stretch.param.last);
                         });

TEST(RecordedSolution, SomeDailiesAreWonByTheirOwnSolution) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  for (CalendarDate d :
       {CalendarDate{2027, 1, 1}, CalendarDate{2027, 3, 14}, CalendarDate{2027, 6, 30},
        CalendarDate{2027, 9, 9}, CalendarDate{2027, 12, 31}}) {
    Hole* h = w->BuildDailyHole(d);
    ASSERT_TRUE(h) << ToString(d);
    SolutionCheck c = CheckRecordedSolution(w->lm(), *h);
    EXPECT_TRUE(c.passed) << "daily " << ToString(d) << ": " << c.problem;
  }
}

TEST(RecordedSolution, FixedEndMarkersLieOnTheirHolesSolution) {
  auto w = MakeContentWorld();
  ASSERT_TRUE(w);
  for (int n : {2, 3, 4, 7, 9}) {
    auto fixed = FixedEndMarker(n);
    ASSERT_TRUE(fixed) << n;
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h) << n;
    Vector3 start = h->startPosition->position();
    Vector3 end = h->endPosition->position() - start;
    EXPECT_EQ(std::lround(end.x), std::lround(fixed->x)) << n;
    EXPECT_EQ(std::lround(end.z), std::lround(fixed->z)) << n;
    bool onPath = false;
    for (Vector3 p : h->parPath)
      onPath = onPath || (std::lround(p.x - start.x) == std::lround(end.x) &&
                          std::lround(p.z - start.z) == std::lround(end.z));
    EXPECT_TRUE(onPath) << "hole " << n << " ends on (" << end.x << ", " << end.z
                        << "), off its solution";
  }
}

}  // namespace
}  // namespace brevant
