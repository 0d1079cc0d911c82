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

TEST(HoleStats, APatternSplitsIntoItsSequencesInLayingOrder) {
  EXPECT_EQ(PatternSequences("FRRRF FLFFL FFRFF"),
            (std::vector<std::string>{"FRRRF", "FLFFL", "FFRFF"}));
  EXPECT_EQ(PatternSequences("FFFR"), (std::vector<std::string>{"FFFR"}));
  EXPECT_TRUE(PatternSequences("").empty()) << "a hole that lays nothing (hole 1)";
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

TEST(HoleStats, TheSummarySharesOutTheSequencesAndCountsHolesOftenWonByChance) {
  // Holes 150-151 lay four shapes: "A" twice, "B" and "C" once each; hole 250 lays "A" "A".
  // Random play wins 151 at exactly the 5 % mark and 250 above it; 150 stays below.
  std::vector<HoleStats> rows = {Row(150, "A B", 1), Row(151, "C A", 1), Row(250, "A A", 1)};
  rows[0].solve.randomWinChance = 0.049;
  rows[1].solve.randomWinChance = 0.05;
  rows[2].solve.randomWinChance = 0.5;
  // Dailies of two years: each year gets a section of its own.
  for (int year : {2026, 2027, 2027}) {
    rows.push_back(Row(50, year == 2026 ? "B" : "C", 1, GameType::Daily));
    rows.back().year = year;
  }
  rows.back().solve.randomWinChance = 0.2;
  std::string s = StatsSummary(rows);
  // Six campaign shapes: A four times (66.7 %), B and C once each (16.7 %).
  EXPECT_NE(s.find("sequences laid, % of shapes:  A 66.7  B 16.7  C 16.7\n"), std::string::npos)
      << s;
  EXPECT_NE(s.find("won by random play at least 5 % of the time: 2 of 3 (66.7 %)"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("dailies: 3 holes"), std::string::npos) << s;
  EXPECT_NE(s.find("won by random play at least 5 % of the time: 1 of 3 (33.3 %)"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("dailies of 2026: 1 holes"), std::string::npos) << s;
  EXPECT_NE(s.find("dailies of 2027: 2 holes"), std::string::npos) << s;
  // By hundreds: 150-151 has one hole of two won often, 250 its only one; the sequence columns
  // follow the campaign's shares.
  EXPECT_NE(s.find("4.900             50.0\n"), std::string::npos) << s;
  EXPECT_NE(s.find("  holes                  A      B      C\n"
                   "  150-151             50.0   25.0   25.0\n"
                   "  250-250            100.0    0.0    0.0\n"),
            std::string::npos)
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
