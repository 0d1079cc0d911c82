// The rows of a friends' leaderboard as the game shows them: the friends' scores and the player's
// own, best first, with ranks (equal scores share one), cut to a few rows that always keep the
// player's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace brevant {

struct BoardStanding {
  int rank = 0;  // 1 for the best; equal scores share the better rank
  std::string name;
  std::int64_t score = 0;
  std::string id;
  bool own = false;
  Texture2DRef picture;
};

struct BoardStandings {
  std::vector<BoardStanding> rows;  // best first, at most the asked-for number
  int ownRank = 0;
  int players = 0;  // everyone ranked, the player included
};

// `scores` as the service returned them (the player's own line among them or not), `friends` for
// the names and pictures, `me` the local player with `ownScore`, what the player's own record
// holds (the higher of it and the service's line counts: play while signed out still ranks).
// A score of a player who is not a friend keeps an empty name. With more players than `maxRows`,
// the best `maxRows - 1` and the player's row (the best `maxRows` when the player is among them).
BoardStandings RankBoard(const std::vector<LeaderboardScore>& scores,
                         const std::vector<PlayerProfile>& friends, const PlayerProfile& me,
                         std::int64_t ownScore, int maxRows);

}  // namespace brevant
