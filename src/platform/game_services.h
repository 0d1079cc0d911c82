// The game-services platform the game sees: sign-in, one cloud saved game, leaderboards,
// achievements and friends. Every callback runs on the main thread, from Pump(), on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/texture2d.h"

namespace brevant {

enum class SavedGameRequestStatus {
  Success,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError
};
const char* StatusName(SavedGameRequestStatus status);

enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolutionStrategy { UseLongestPlaytime, UseOriginal, UseUnmerged };

struct SavedGameMetadata {
  std::string filename;
  std::string description;
  bool isOpen = false;
};

// A change to a saved game's metadata; only the description is ever changed.
struct SavedGameMetadataUpdate {
  std::optional<std::string> description;
};

struct PlayerProfile {
  std::string id;
  std::string userName;
  Texture2DRef picture;  // may be missing
};

struct LeaderboardScore {
  std::string playerId;
  std::int64_t value = 0;
};

using Bytes = std::vector<std::uint8_t>;

class SavedGameClient {
 public:
  virtual ~SavedGameClient() = default;
  virtual void OpenWithAutomaticConflictResolution(
      const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
      std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game,
                              std::function<void(SavedGameRequestStatus, Bytes)> callback) = 0;
  virtual void CommitUpdate(
      const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
      std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) = 0;
};

class GameServices {
 public:
  virtual ~GameServices() = default;

  virtual void Authenticate(std::function<void(bool)> callback) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void SignOut() = 0;

  virtual PlayerProfile LocalUser() const = 0;
  virtual void LoadFriends(std::function<void(bool)> callback) = 0;
  virtual std::vector<PlayerProfile> Friends() const = 0;

  // The saved-game client; fetched before each use.
  virtual SavedGameClient& SavedGame() = 0;

  virtual void ReportScore(std::int64_t score, const std::string& board) = 0;
  // The all-time scores of the board among the player's friends (the player included).
  virtual void LoadFriendScores(
      const std::string& board,
      std::function<void(bool, std::vector<LeaderboardScore>)> callback) = 0;
  virtual void ShowLeaderboards(const std::string& board = {}) = 0;
  virtual void ReportAchievement(const std::string& id, double progress) = 0;
  virtual void ShowAchievements() = 0;

  // Delivers the answers that are due; the game calls it once a frame.
  virtual void Pump() = 0;
};

}  // namespace brevant
