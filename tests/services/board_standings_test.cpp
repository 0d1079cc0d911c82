// Ranking a friends' leaderboard for its card: order, shared ranks, the player's own record and
// the cut that keeps the player's row.
#include "persistence/board_standings.h"

#include <gtest/gtest.h>

#include <string>

namespace brevant {
namespace {

const PlayerProfile kMe{"me", "Player", {}};

// rank:name:score for every row, in order; the player's name starred.
std::string Rows(const BoardStandings& b) {
  std::string out;
  for (const BoardStanding& r : b.rows)
    out += (out.empty() ? "" : " ") + std::to_string(r.rank) + ":" + r.name + (r.own ? "*" : "") +
           ":" + std::to_string(r.score);
  return out;
}

TEST(BoardStandings, BestFirstWithEqualScoresSharingTheBetterRankAndThePlayerFirstAmongEquals) {
  const std::vector<PlayerProfile> friends{{"a", "Ada", {}}, {"b", "Bo", {}}, {"c", "Cy", {}}};
  BoardStandings b = RankBoard({{"b", 10}, {"a", 14}, {"c", 10}}, friends, kMe, 10, 8);
  EXPECT_EQ(Rows(b), "1:Ada:14 2:Player*:10 2:Bo:10 2:Cy:10");
  EXPECT_EQ(b.ownRank, 2);
  EXPECT_EQ(b.players, 4);
}

TEST(BoardStandings, ThePlayersOwnRecordAndTheServicesLineCountWhicheverIsHigher) {
  struct Case {
    std::int64_t serviceLine, record, shown;
  } cases[] = {{12, 10, 12}, {3, 10, 10}, {-1, 4, 4}};
  for (const Case& c : cases) {
    std::vector<LeaderboardScore> scores{{"a", 8}};
    if (c.serviceLine >= 0) scores.push_back({"me", c.serviceLine});
    BoardStandings b = RankBoard(scores, {{"a", "Ada", {}}}, kMe, c.record, 8);
    SCOPED_TRACE(c.serviceLine);
    ASSERT_EQ(b.players, 2);
    const BoardStanding& own = b.rows[0].own ? b.rows[0] : b.rows[1];
    EXPECT_EQ(own.score, c.shown);
    EXPECT_EQ(b.ownRank, c.shown > 8 ? 1 : 2);
  }
}

TEST(BoardStandings, AStrangerKeepsNoNameAndARepeatedLineCountsOnce) {
  BoardStandings b = RankBoard({{"x", 5}, {"x", 9}}, {}, kMe, 1, 8);
  EXPECT_EQ(Rows(b), "1::9 2:Player*:1");
}

TEST(BoardStandings, ALongBoardKeepsTheBestAndThePlayersOwnRowWithItsRealRank) {
  std::vector<LeaderboardScore> scores;
  std::vector<PlayerProfile> friends;
  for (int i = 0; i < 20; ++i) {
    const std::string id = "f" + std::to_string(i);
    scores.push_back({id, 100 - i});
    friends.push_back({id, "F" + std::to_string(i), {}});
  }
  BoardStandings low = RankBoard(scores, friends, kMe, 50, 4);
  EXPECT_EQ(Rows(low), "1:F0:100 2:F1:99 3:F2:98 21:Player*:50");
  EXPECT_EQ(low.ownRank, 21);
  EXPECT_EQ(low.players, 21);
  // Among the best, the cut is the plain top of the board.
  BoardStandings high = RankBoard(scores, friends, kMe, 99, 4);
  EXPECT_EQ(Rows(high), "1:F0:100 2:Player*:99 2:F1:99 4:F2:98");
}

}  // namespace
}  // namespace brevant
