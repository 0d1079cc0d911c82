// Game services on this machine: a cloud folder holds the saved games, sign-in, leaderboards,
// achievements and the friends list, so two data folders sharing one cloud act as two devices.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_set>

#include "platform/game_services.h"
#include "platform/local/deferred_calls.h"

namespace brevant {

// Files in the cloud folder:
//   <saved game name>, <saved game name>.description   a saved game and its description
//   signed-in                 present while the player is signed in
//   sign-in-refused           present to make sign-in fail
//   player.txt                "id<TAB>name[<TAB>picture]" of the local player (default
//                             "local-player", "Player", no picture)
//   friends.txt               one "id<TAB>name[<TAB>picture]" line per friend
//   pictures/<picture>        a player's picture: PNG or JPEG, at most 1 MiB and 512 x 512
//   leaderboard-<board>.txt   one "playerId<TAB>score" line per player, best score kept
//   achievements.txt          one unlocked achievement id per line
// Names that come from outside (saved games, boards, achievements, pictures) must be plain file
// names of letters, digits, '.', '-' and '_' not starting with '.'; others are refused. A picture
// that is refused or does not decode is logged and left out; its player stays.
class LocalGameServices final : public GameServices, private SavedGameClient {
 public:
  // Friends past this many in friends.txt are left out with a warning. Each friend costs a line,
  // a picture file of up to 1 MiB read and decoded at start, and a row on the board: 500 keep a
  // friends load under half a second and the board something one scrolls, and a real friends
  // list within it.
  static constexpr std::size_t kMaxFriends = 500;
  // Decoded pictures of one friends load take at most this much (32 full-size pictures, or some
  // two thousand of 64 x 64); later ones are left out with a warning, their players stay.
  static constexpr std::size_t kMaxPictureMemory = 32 * 1024 * 1024;

  explicit LocalGameServices(std::filesystem::path cloudFolder);

  // The service's own screens are the game's cards on this machine: the scene that draws them
  // sets these (the board asked for, empty for all of them). Unset, a screen is only logged.
  std::function<void()> showAchievements;
  std::function<void(const std::string& board)> showLeaderboards;

  void Authenticate(std::function<void(bool)> callback) override;
  bool IsAuthenticated() const override { return signedIn_; }
  void SignOut() override;
  PlayerProfile LocalUser() const override;
  void LoadFriends(std::function<void(bool)> callback) override;
  std::vector<PlayerProfile> Friends() const override { return friends_; }
  SavedGameClient& SavedGame() override { return *this; }
  void ReportScore(std::int64_t score, const std::string& board) override;
  void LoadFriendScores(const std::string& board,
                        std::function<void(bool, std::vector<LeaderboardScore>)> callback) override;
  void ShowLeaderboards(const std::string& board) override;
  void ReportAchievement(const std::string& id, double progress) override;
  void ShowAchievements() override;
  void Pump() override { calls_.Pump(); }

  const std::filesystem::path& CloudFolder() const { return folder_; }
  // Why the cloud folder cannot hold anything (a file in its place, no way to make it); empty
  // when it can.
  const std::string& FolderProblem() const { return folderProblem_; }

 private:
  void OpenWithAutomaticConflictResolution(
      const std::string& filename, DataSource source, ConflictResolutionStrategy strategy,
      std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) override;
  void ReadBinaryData(const SavedGameMetadata& game,
                      std::function<void(SavedGameRequestStatus, Bytes)> callback) override;
  void CommitUpdate(
      const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
      std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) override;

  // The picture named on a player's line, read from pictures/; none when refused.
  Texture2DRef LoadPicture(const std::string& file, const std::string& whose);
  void RefreshLocalPicture();

  std::filesystem::path folder_;
  std::string folderProblem_;
  bool signedIn_ = false;
  std::vector<PlayerProfile> friends_;
  // The ids of friends_, for the lookups of the leaderboard's lines.
  std::unordered_set<std::string> friendIds_;
  // What decoded pictures may still take in this friends load.
  std::size_t pictureBytesLeft_ = kMaxPictureMemory;
  // The local player's picture as read at the last sign-in or friends load.
  Texture2DRef localPicture_;
  DeferredCalls calls_;
};

// The cloud folder used when none is given (--cloud-dir): "cloud" inside the data folder.
inline std::filesystem::path DefaultCloudFolder(const std::filesystem::path& dataFolder) {
  return dataFolder / "cloud";
}

// True for a plain file name: letters, digits, '.', '-', '_', not starting with '.'.
bool IsPlainFileName(const std::string& name);

}  // namespace brevant
