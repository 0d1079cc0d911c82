// A scriptable in-memory stand-in for the game services, for tests: signed out, slow, failing.
#pragma once

#include <map>

#include "platform/game_services.h"
#include "platform/local/deferred_calls.h"

namespace brevant {

class FakeGameServices final : public GameServices, private SavedGameClient {
 public:
  // The script: change these at any time.
  bool signedIn = true;
  // A refused sign-in answers false but leaves signedIn as it was.
  bool signInSucceeds = true;
  // Taken up when a call is made, so calls already queued keep their delay. Anything below one
  // still waits one frame.
  int latencyFrames = 1;  // frames before an answer arrives
  bool failOpen = false;
  bool failRead = false;
  bool failCommit = false;
  bool failFriends = false;
  PlayerProfile localUser{"fake-player", "Fake", nullptr};
  std::vector<PlayerProfile> friends;
  // What a friends' score query answers, whatever the board.
  std::vector<LeaderboardScore> friendScores;
  std::vector<std::string> shownLeaderboards;  // "" for the list of every board
  int achievementScreens = 0;

  // The cloud: saved games by name, with their descriptions.
  std::map<std::string, Bytes> savedGames;
  std::map<std::string, std::string> descriptions;
  std::vector<std::pair<std::string, std::int64_t>> reportedScores;
  std::vector<std::string> reportedAchievements;
  // These count calls, whether they succeed or fail.
  int opens = 0, reads = 0, commits = 0, signIns = 0;

  void Authenticate(std::function<void(bool)> callback) override {
    ++signIns;
    const bool ok = signInSucceeds;
    if (ok) signedIn = true;
    calls_.Post([callback = std::move(callback), ok] { callback(ok); }, latencyFrames);
  }
  bool IsAuthenticated() const override { return signedIn; }
  void SignOut() override { signedIn = false; }
  PlayerProfile LocalUser() const override { return localUser; }
  void LoadFriends(std::function<void(bool)> callback) override {
    const bool ok = signedIn && !failFriends;
    calls_.Post([callback = std::move(callback), ok] { callback(ok); }, latencyFrames);
  }
  std::vector<PlayerProfile> Friends() const override { return friends; }
  SavedGameClient& SavedGame() override { return *this; }
  void ReportScore(std::int64_t score, const std::string& board) override {
    reportedScores.emplace_back(board, score);
  }
  void LoadFriendScores(
      const std::string&,
      std::function<void(bool, std::vector<LeaderboardScore>)> callback) override {
    const bool ok = signedIn;
    calls_.Post(
        [callback = std::move(callback), ok,
         scores = ok ? friendScores : std::vector<LeaderboardScore>{}] { callback(ok, scores); },
        latencyFrames);
  }
  void ShowLeaderboards(const std::string& board) override { shownLeaderboards.push_back(board); }
  void ReportAchievement(const std::string& id, double) override {
    reportedAchievements.push_back(id);
  }
  void ShowAchievements() override { ++achievementScreens; }
  void Pump() override { calls_.Pump(); }
  bool Idle() const { return calls_.empty(); }

 private:
  void OpenWithAutomaticConflictResolution(
      const std::string& filename, DataSource, ConflictResolutionStrategy,
      std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) override {
    ++opens;
    const bool ok = signedIn && !failOpen;
    SavedGameMetadata meta{filename, descriptions[filename], ok};
    calls_.Post(
        [callback = std::move(callback), ok, meta] {
          callback(ok ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError,
                   meta);
        },
        latencyFrames);
  }
  void ReadBinaryData(const SavedGameMetadata& game,
                      std::function<void(SavedGameRequestStatus, Bytes)> callback) override {
    ++reads;
    const bool ok = signedIn && !failRead && game.isOpen;
    Bytes bytes = ok ? savedGames[game.filename] : Bytes{};
    calls_.Post(
        [callback = std::move(callback), ok, bytes = std::move(bytes)]() mutable {
          callback(ok ? SavedGameRequestStatus::Success : SavedGameRequestStatus::TimeoutError,
                   std::move(bytes));
        },
        latencyFrames);
  }
  void CommitUpdate(
      const SavedGameMetadata& game, const SavedGameMetadataUpdate& update, Bytes data,
      std::function<void(SavedGameRequestStatus, SavedGameMetadata)> callback) override {
    ++commits;
    const bool ok = signedIn && !failCommit && game.isOpen;
    if (ok) {
      savedGames[game.filename] = std::move(data);
      if (update.description) descriptions[game.filename] = *update.description;
    }
    SavedGameMetadata meta{game.filename, descriptions[game.filename], false};
    calls_.Post(
        [callback = std::move(callback), ok, meta] {
          callback(ok ? SavedGameRequestStatus::Success : SavedGameRequestStatus::InternalError,
                   meta);
        },
        latencyFrames);
  }

  DeferredCalls calls_;
};

}  // namespace brevant
