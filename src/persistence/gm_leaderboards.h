// The game manager's friends' leaderboard: the friends' campaign holes with their names and
// pictures, the local player's own row, and the service's leaderboard and achievement screens
// (signing in first when needed). GM inherits it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace brevant {

class GM;

// One row of the friends' leaderboard.
struct LeaderboardFriendScore {
  std::string name;
  int score = 0;
  std::string id;       // the player's id at the service
  bool own = false;     // the local player's row
  Texture2DRef avatar;  // may be missing

  LeaderboardFriendScore() = default;
  LeaderboardFriendScore(std::string n, int s) : name(std::move(n)), score(s) {}
};

class GMLeaderboards {
 public:
  enum class GooglePlayLeaderboardType : std::int32_t { All = 0, Campaign = 1, Daily = 2 };

  // The friend profiles of the last successful friends load.
  std::vector<PlayerProfile> friendsIDs;
  // The friends' rows, lowest score first; the local player's row is kept apart.
  std::vector<LeaderboardFriendScore> friendsScores;
  std::optional<LeaderboardFriendScore> localPlayerScore;
  // The in-game leaderboard fills itself again from the rows when it is open; set by the scene.
  std::function<void()> repopulateLeaderboard;

  // Loads the friends and their campaign scores (after sign-in, on a long resume, when the
  // in-game leaderboard closes).
  void LoadUpFriendsScores();
  // Refreshes each row's name and picture from the friend profiles (the leaderboard as it fills).
  void LoadAndroidAvatars();
  void ProcessAuthentication(bool success);
  // The service's own screens; signed out, the player is signed in first.
  void TryOpenGoogleLeaderboards(GooglePlayLeaderboardType type);
  void TryOpenGoogleAchievements();

 private:
  void OnFriendsLoaded(bool success);
  void OnFriendScores(const std::vector<LeaderboardScore>& scores);
  // Signs in, remembers the answer and, on success, reads the cloud copy and runs `then`.
  void SignInThen(std::function<void()> then);
  GM& gm();
};

}  // namespace brevant
