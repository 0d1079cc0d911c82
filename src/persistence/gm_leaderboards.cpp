// Loading the friends' leaderboard and opening the service's screens.
#include "persistence/gm_leaderboards.h"

#include <algorithm>
#include <unordered_map>

#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"

namespace brevant {
namespace {

// Builds the friends' leaderboard through a chain of service answers: the friends are asked for
// first, their profiles are kept, their campaign scores are requested, and the scores become rows
// that are joined to the profiles by player id and sorted. The local player's row is filled
// without waiting for that chain. The service's own screens open directly for a signed-in player
// and otherwise after a sign-in that also starts reading the cloud save.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// Gives each row of `rows` the name and picture of its friend (the first row of a player when
// there are several), looking players up by id.
void NameRows(std::vector<LeaderboardFriendScore>& rows,
              const std::vector<PlayerProfile>& friends) {
  std::unordered_map<std::string, LeaderboardFriendScore*> firstRow;
  firstRow.reserve(rows.size());
  for (LeaderboardFriendScore& row : rows) firstRow.emplace(row.id, &row);
  for (const PlayerProfile& f : friends) {
    auto it = firstRow.find(f.id);
    if (it == firstRow.end()) continue;
    it->second->name = f.userName;
    it->second->avatar = f.picture;
  }
}

}  // namespace

GM& GMLeaderboards::gm() { return static_cast<GM&>(*this); }

void GMLeaderboards::LoadUpFriendsScores() {
  // Emptied before the sign-in check, so a signed-out player is not left with rows from an earlier
  // load.
  friendsScores.clear();
  GameServices* services = gm().services();
  // IsSignedIn is false when there is no service, so `services` is not null past the early return
  // below.
  const bool signedIn = gm().IsSignedIn();
  GMLifecycle::isGameCenterReady = signedIn;
  if (!signedIn) {
    Log::Info(std::string("Skipping friends scores, not authenticated ") + TrueFalse(signedIn));
    return;
  }
  services->LoadFriends([this](bool success) { OnFriendsLoaded(success); });
  // The row is made from the profile once; later calls keep it and refresh only its score.
  if (!localPlayerScore) {
    const PlayerProfile me = services->LocalUser();
    localPlayerScore = LeaderboardFriendScore(me.userName, 0);
    localPlayerScore->id = me.id;
    localPlayerScore->own = true;
    localPlayerScore->avatar = me.picture;
  }
  // Before the save is loaded the record does not hold the player's progress yet, so a new row
  // stays at 0 until a later call.
  if (gm().isLoaded) localPlayerScore->score = gm().saveData.hole;
  if (repopulateLeaderboard) repopulateLeaderboard();
}

void GMLeaderboards::OnFriendsLoaded(bool success) {
  GameServices* services = gm().services();
  if (!services) return;
  const std::vector<PlayerProfile> friends = services->Friends();
  Log::Info(success ? "Loaded " + std::to_string(friends.size()) + " friends"
                    : std::string("Loading friends failed"));
  if (!success || friends.empty()) return;
  friendsIDs = friends;
  services->LoadFriendScores(
      gm().platform.settings.campaignBoard,
      [this](bool, std::vector<LeaderboardScore> scores) { OnFriendScores(scores); });
}

void GMLeaderboards::OnFriendScores(const std::vector<LeaderboardScore>& scores) {
  GameServices* services = gm().services();
  const std::string me = services ? services->LocalUser().id : std::string();
  for (const LeaderboardScore& s : scores) {
    if (s.playerId == me) continue;
    LeaderboardFriendScore row;
    row.id = s.playerId;
    row.score = static_cast<int>(std::clamp<std::int64_t>(s.value, INT32_MIN, INT32_MAX));
    friendsScores.push_back(row);
  }
  // A score whose player is not among the friends keeps an empty name and no picture.
  NameRows(friendsScores, friendsIDs);
  std::sort(friendsScores.begin(), friendsScores.end(),
            [](const LeaderboardFriendScore& a, const LeaderboardFriendScore& b) {
              return a.score < b.score;
            });
  // The rows arrive frames after the leaderboard asked for them: an open one shows them now.
  if (repopulateLeaderboard) repopulateLeaderboard();
}

void GMLeaderboards::LoadAndroidAvatars() {
  GameServices* services = gm().services();
  if (!gm().IsSignedIn()) return;
  NameRows(friendsScores, services->Friends());
  if (localPlayerScore && !localPlayerScore->avatar)
    localPlayerScore->avatar = services->LocalUser().picture;
}

void GMLeaderboards::ProcessAuthentication(bool success) {
  GMLifecycle::isGameCenterReady = success;
  Log::Info(std::string("Social Ready? ") + TrueFalse(success));
  if (success) LoadUpFriendsScores();
}

void GMLeaderboards::SignInThen(std::function<void()> then) {
  GameServices* services = gm().services();
  if (!services) return;
  // The cloud copy is read again before anything is written over it.
  gm().fileIO().cloudWritesAllowed = false;
  services->Authenticate([this, then = std::move(then)](bool success) {
    // StartUp reads this stored answer at the next launch to decide whether to sign in again
    // without being asked.
    gm().Prefs().SetInt(GMLifecycle::kSignedInKey, success ? 1 : 0);
    gm().Prefs().Save();
    if (!success) return;
    // The cloud read is started before `then`, so it is already requested when the service's
    // screen opens.
    gm().StartCloudLoad();
    then();
  });
}

void GMLeaderboards::TryOpenGoogleLeaderboards(GooglePlayLeaderboardType type) {
  GameServices* services = gm().services();
  if (!services) return;
  if (!gm().IsSignedIn()) {
    SignInThen([this] {
      gm().services()->ShowLeaderboards({});
      LoadUpFriendsScores();
    });
    return;
  }
  const ServiceSettings& s = gm().platform.settings;
  switch (type) {
    case GooglePlayLeaderboardType::All:
      services->ShowLeaderboards({});
      break;
    case GooglePlayLeaderboardType::Campaign:
      services->ShowLeaderboards(s.campaignBoard);
      break;
    case GooglePlayLeaderboardType::Daily:
      services->ShowLeaderboards(s.dailyCountBoard);
      break;
  }
}

void GMLeaderboards::TryOpenGoogleAchievements() {
  GameServices* services = gm().services();
  if (!services) return;
  if (!gm().IsSignedIn()) {
    SignInThen([this] {
      gm().services()->ShowAchievements();
      LoadUpFriendsScores();
    });
    return;
  }
  services->ShowAchievements();
}

}  // namespace brevant
