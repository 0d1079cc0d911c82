// Ranking a friends' leaderboard.
#include "persistence/board_standings.h"

#include <algorithm>
#include <unordered_map>

namespace brevant {

BoardStandings RankBoard(const std::vector<LeaderboardScore>& scores,
                         const std::vector<PlayerProfile>& friends, const PlayerProfile& me,
                         std::int64_t ownScore, int maxRows) {
  std::unordered_map<std::string, const PlayerProfile*> byId;
  for (const PlayerProfile& f : friends) byId.emplace(f.id, &f);
  std::vector<BoardStanding> all;
  BoardStanding own{0, me.userName, ownScore, me.id, true, me.picture};
  // One row a player: the service keeps a player's best, a repeated line keeps the higher.
  std::unordered_map<std::string, size_t> rowOf;
  for (const LeaderboardScore& s : scores) {
    if (s.playerId == me.id) {
      own.score = std::max(own.score, s.value);
      continue;
    }
    if (auto it = rowOf.find(s.playerId); it != rowOf.end()) {
      all[it->second].score = std::max(all[it->second].score, s.value);
      continue;
    }
    BoardStanding row{0, {}, s.value, s.playerId, false, {}};
    if (auto f = byId.find(s.playerId); f != byId.end()) {
      row.name = f->second->userName;
      row.picture = f->second->picture;
    }
    rowOf.emplace(s.playerId, all.size());
    all.push_back(std::move(row));
  }
  all.push_back(std::move(own));
  // Best first; among equals the player's own row comes first, then by name, so the order holds
  // from one opening to the next.
  std::sort(all.begin(), all.end(), [](const BoardStanding& a, const BoardStanding& b) {
    if (a.score != b.score) return a.score > b.score;
    if (a.own != b.own) return a.own;
    return a.name < b.name;
  });
  BoardStandings out;
  out.players = static_cast<int>(all.size());
  size_t ownAt = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    all[i].rank =
        i > 0 && all[i].score == all[i - 1].score ? all[i - 1].rank : static_cast<int>(i) + 1;
    if (all[i].own) {
      out.ownRank = all[i].rank;
      ownAt = i;
    }
  }
  const size_t cap = static_cast<size_t>(std::max(maxRows, 1));
  if (all.size() <= cap || ownAt < cap) {
    all.resize(std::min(all.size(), cap));
  } else {
    BoardStanding mine = all[ownAt];
    all.resize(cap - 1);
    all.push_back(std::move(mine));
  }
  out.rows = std::move(all);
  return out;
}

}  // namespace brevant
