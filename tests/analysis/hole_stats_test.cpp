// The stats summary: percentiles by nearest rank, distinct roll patterns, consecutive holes that
// share one, and the medians of each hundred.
#include "analysis/hole_stats.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flow/lm.h"
#include "generation/content_world.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

TEST(HoleStats, PercentilesTakeTheNearestRank) {
  const std::vector<double> ten = {10, 1, 9, 2, 8, 3, 7, 4, 6, 5};
  const struct {
    double share, value;
  } cases[] = {{0.10, 1}, {0.25, 3}, {0.50, 5}, {0.75, 8}, {0.90, 9}, {1.0, 10}, {0.0, 1}};
  for (const auto& c : cases) EXPECT_EQ(Percentile(ten, c.share), c.value) << c.share;
  EXPECT_EQ(Percentile({}, 0.5), 0);
  EXPECT_EQ(Percentile({4}, 0.9), 4);
}

HoleStats Row(int hole, const char* pattern, std::int64_t winning,
              GameType type = GameType::Campaign) {
  HoleStats r;
  r.hole = hole;
  r.type = type;
  r.name = "hole " + std::to_string(hole);
  r.rollPattern = pattern;
  r.solve.winningLists = winning;
  r.solve.positions = 10 * winning;
  r.solve.movePositions = 4;
  r.solve.forcedPositions = 1;
  return r;
}

TEST(HoleStats, TheSummaryCountsPatternsAndNeighboursThatShareOne) {
  // Holes 150-152 and 250-251: two neighbours share "A" (150, 151); 152 and 250 are not
  // neighbours although both follow "B"; the daily's pattern counts only among dailies.
  std::vector<HoleStats> rows = {Row(150, "A", 1), Row(151, "A", 3),
                                 Row(152, "B", 5), Row(250, "B", 7),
                                 Row(251, "C", 9), Row(50, "Z", 2, GameType::Daily)};
  std::string s = StatsSummary(rows);
  EXPECT_NE(s.find("campaign: 5 holes, 3 distinct roll patterns"), std::string::npos) << s;
  EXPECT_NE(s.find("consecutive holes sharing a roll pattern: 1 of 3 (33.3 %)"), std::string::npos)
      << s;
  EXPECT_NE(s.find("dailies: 1 holes, 1 distinct roll patterns"), std::string::npos) << s;
  // Medians by hundred: 150-152 -> 3 winning lists, 30 positions; 250-251 -> 7 (nearest rank).
  EXPECT_NE(s.find("150-152               3        2                30        3"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("250-251               2        2                70        7"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("forced %             25.0    25.0    25.0    25.0    25.0"), std::string::npos)
      << s;
}

// From hole 50 every kind follows generic sequences. With one shared list of two sequences the
// late campaign offered 8 patterns in all and one hole in six looked like the one before; each
// kind's own list lets the holes vary.
TEST(HoleStats, LateCampaignHolesVaryTheirRollPatterns) {
  auto w = MakeContentWorld();
  std::set<std::string> patterns;
  std::string previous;
  int sharedWithPrevious = 0;
  for (int n = 50; n < 150; ++n) {
    Hole* h = w->BuildCampaignHole(n);
    ASSERT_TRUE(h) << n;
    std::string pattern = RollPattern(w->lm(), *h);
    EXPECT_EQ(pattern.find('?'), std::string::npos) << n << ": " << pattern;
    patterns.insert(pattern);
    sharedWithPrevious += pattern == previous;
    previous = pattern;
  }
  EXPECT_GE(patterns.size(), 40u);
  EXPECT_LE(sharedWithPrevious, 3);
}

}  // namespace
}  // namespace brevant
