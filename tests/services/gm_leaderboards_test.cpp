// The friends' leaderboard the game manager loads, and the service screens it opens.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "persistence/gm.h"
#include "persistence/test_support.h"
#include "picture_files.h"
#include "platform/local/fake_game_services.h"
#include "platform/local/local_game_services.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"

namespace brevant {
namespace {

using Type = GM::GooglePlayLeaderboardType;

// Binary mode keeps the tabs and line feeds exactly as given. Opening truncates, so a second call
// on the same path replaces the old text, and the temporary stream closes at the end of the
// statement, so the file is complete before a service reads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// name:score for every row, in order.
std::string Rows(const std::vector<LeaderboardFriendScore>& rows) {
  std::string out;
  for (const LeaderboardFriendScore& r : rows)
    out += (out.empty() ? "" : " ") + r.name + ":" + std::to_string(r.score);
  return out;
}

// Answers are delivered from the services' Pump, not from the call that asked. Several rounds
// leave room for a request made inside an earlier answer, such as the scores that follow the
// friends.
void Pump(GameServices& services, int frames = 4) {
  for (int i = 0; i < frames; ++i) services.Pump();
}

class Leaderboard : public ::testing::Test {
 protected:
  // The log is shared by the whole program, so it is emptied first; otherwise a Contains check
  // could match a line from an earlier test.
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
  }
  test::TempFolder data;
};

TEST_F(Leaderboard, FriendsScoresAndPicturesComeFromTheCloudFolder) {
  test::TempFolder cloud;
  test::WritePictureFiles(cloud / "pictures");
  ASSERT_FALSE(HasFatalFailure());
  WriteText(cloud / "player.txt", "me\tMe\tgreen.jpg\n");
  WriteText(cloud / "friends.txt", "ann\tAnn\tsplit.png\nbob\tBob\tcut.png\ncat\tCat\n");
  // A stranger's score is not a friend's and never shows; the local player's is its own row.
  WriteText(cloud / "leaderboard-campaign.txt", "ann\t42\nbob\t7\ncat\t19\nme\t30\nstranger\t99\n");
  LocalGameServices services(cloud.path());
  services.Authenticate({});
  Pump(services);
  GM gm({data.path(), &services, {}});
  gm.LoadGame();
  gm.saveData.hole = 31;
  int repopulations = 0;
  gm.repopulateLeaderboard = [&] { ++repopulations; };

  gm.LoadUpFriendsScores();
  Pump(services);
  EXPECT_EQ(Rows(gm.friendsScores), "Bob:7 Cat:19 Ann:42");
  ASSERT_EQ(gm.friendsScores.size(), 3u);
  ASSERT_TRUE(gm.friendsScores[2].avatar);
  EXPECT_EQ(gm.friendsScores[2].avatar->width, 64);
  EXPECT_FALSE(gm.friendsScores[0].avatar);  // Bob's picture is damaged
  EXPECT_TRUE(
      Log::Contains("the picture cut.png of bob is skipped: does not decode", LogLevel::Warning));
  EXPECT_FALSE(gm.friendsScores[1].avatar);  // Cat has none
  for (const LeaderboardFriendScore& r : gm.friendsScores) EXPECT_FALSE(r.own) << r.name;
  ASSERT_TRUE(gm.localPlayerScore);
  EXPECT_EQ(gm.localPlayerScore->name, "Me");
  EXPECT_EQ(gm.localPlayerScore->score, 31);  // the hole reached, not the board's stored best
  EXPECT_TRUE(gm.localPlayerScore->own);
  ASSERT_TRUE(gm.localPlayerScore->avatar);
  EXPECT_EQ(gm.localPlayerScore->avatar->width, 40);
  EXPECT_TRUE(Log::Contains("Loaded 3 friends"));
  EXPECT_TRUE(GMLifecycle::isGameCenterReady);
  // Once as the load starts and once when the rows arrive.
  EXPECT_EQ(repopulations, 2);

  // A person edits the folder: a new friend and a better score show at the next load.
  WriteText(cloud / "friends.txt",
            "ann\tAnn\tsplit.png\nbob\tBob\tcut.png\ncat\tCat\ndan\tDan\tgreen.jpg\n");
  WriteText(cloud / "leaderboard-campaign.txt", "ann\t42\nbob\t50\ncat\t19\ndan\t3\nme\t30\n");
  gm.LoadUpFriendsScores();
  Pump(services);
  EXPECT_EQ(Rows(gm.friendsScores), "Dan:3 Cat:19 Ann:42 Bob:50");
  ASSERT_TRUE(gm.friendsScores[0].avatar);
  EXPECT_EQ(gm.friendsScores[0].avatar->width, 40);
}

TEST_F(Leaderboard, WhatEachAnswerLeavesInTheRows) {
  auto picture = std::make_shared<Texture2D>(8, 8);
  struct Case {
    const char* what;
    bool signedIn, friendsFail;
    std::vector<PlayerProfile> friends;
    std::vector<LeaderboardScore> scores;
    std::string rows;
    const char* logLine;
    bool scoresAsked;
  } cases[] = {
      {"signed out",
       false,
       false,
       {{"a", "A", nullptr}},
       {{"a", 5}},
       "",
       "Skipping friends scores, not authenticated False",
       false},
      {"the friends load fails",
       true,
       true,
       {{"a", "A", nullptr}},
       {{"a", 5}},
       "",
       "Loading friends failed",
       false},
      {"no friends", true, false, {}, {{"a", 5}}, "", "Loaded 0 friends", false},
      // The service's score of someone missing from the friends list keeps an empty name.
      {"a score without its friend",
       true,
       false,
       {{"a", "A", picture}},
       {{"a", 9}, {"zed", 4}, {"fake-player", 70}},
       ":4 A:9",
       "Loaded 1 friends",
       true},
  };
  for (const Case& c : cases) {
    Log::Clear();
    FakeGameServices fake;
    fake.signedIn = c.signedIn;
    fake.failFriends = c.friendsFail;
    fake.friends = c.friends;
    fake.friendScores = c.scores;
    GM gm({data.path(), &fake, {}});
    gm.LoadUpFriendsScores();
    Pump(fake);
    EXPECT_EQ(Rows(gm.friendsScores), c.rows) << c.what;
    EXPECT_TRUE(Log::Contains(c.logLine)) << c.what;
    EXPECT_EQ(gm.friendsIDs.size(), c.scoresAsked ? c.friends.size() : 0u) << c.what;
    for (const LeaderboardFriendScore& r : gm.friendsScores)
      EXPECT_EQ(r.avatar != nullptr, r.name == "A") << c.what << ": " << r.name;
    EXPECT_EQ(GMLifecycle::isGameCenterReady, c.signedIn) << c.what;
  }
}

TEST_F(Leaderboard, AvatarsAreRefreshedFromTheCurrentFriends) {
  FakeGameServices fake;
  fake.friends = {{"a", "Old", nullptr}};
  fake.friendScores = {{"a", 3}};
  GM gm({data.path(), &fake, {}});
  gm.LoadUpFriendsScores();
  Pump(fake);
  ASSERT_EQ(Rows(gm.friendsScores), "Old:3");
  ASSERT_TRUE(gm.localPlayerScore);
  EXPECT_FALSE(gm.localPlayerScore->avatar);
  auto picture = std::make_shared<Texture2D>(4, 4);
  fake.friends = {{"a", "New", picture}};
  fake.localUser.picture = picture;
  // No Pump follows, so the refresh has to finish inside this call. It renews the name and picture
  // of the rows already loaded and leaves the score at 3.
  gm.LoadAndroidAvatars();
  EXPECT_EQ(Rows(gm.friendsScores), "New:3");
  // Compares pointers: the row shares the friend's texture.
  EXPECT_EQ(gm.friendsScores[0].avatar, picture);
  EXPECT_EQ(gm.localPlayerScore->avatar, picture);
}

TEST_F(Leaderboard, TheServiceScreensOpenAtOnceWhenSignedInAndAfterASignInOtherwise) {
  struct Case {
    const char* what;
    bool signedIn, signInSucceeds, achievements;
    Type type;
    // An empty string is the screen listing every board.
    std::vector<std::string> boards;  // the leaderboard screens shown
    int achievementScreens;
    int signInPreference;  // "signedIntoGooglePlay" afterwards; -1 untouched
  } cases[] = {
      {"all boards", true, true, false, Type::All, {""}, 0, -1},
      {"the campaign board", true, true, false, Type::Campaign, {"campaign"}, 0, -1},
      {"the daily board", true, true, false, Type::Daily, {"daily-count"}, 0, -1},
      {"achievements", true, true, true, Type::All, {}, 1, -1},
      // Signing in first: a success shows the list of every board, whichever was asked for.
      {"the daily board after a sign-in", false, true, false, Type::Daily, {""}, 0, 1},
      {"achievements after a sign-in", false, true, true, Type::All, {}, 1, 1},
      {"a refused sign-in", false, false, false, Type::Campaign, {}, 0, 0},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps whatever one GM saves away from the next, which matters to
    // the cases that expect an untouched preference.
    test::TempFolder folder;
    FakeGameServices fake;
    fake.signedIn = c.signedIn;
    fake.signInSucceeds = c.signInSucceeds;
    fake.friends = {{"a", "A", nullptr}};
    GM gm({folder.path(), &fake, {}});
    if (c.achievements) gm.TryOpenGoogleAchievements();
    else gm.TryOpenGoogleLeaderboards(c.type);
    Pump(fake);
    EXPECT_EQ(fake.shownLeaderboards, c.boards) << c.what;
    EXPECT_EQ(fake.achievementScreens, c.achievementScreens) << c.what;
    // A refused sign-in still counts as one attempt, and it is not repeated.
    EXPECT_EQ(fake.signIns, c.signedIn ? 0 : 1) << c.what;
    // The default of -1 tells a preference never written from the 0 that a refusal stores.
    EXPECT_EQ(gm.Prefs().GetInt(GMLifecycle::kSignedInKey, -1), c.signInPreference) << c.what;
    // A sign-in from these buttons reads the cloud copy and the friends.
    const bool signedInHere = !c.signedIn && c.signInSucceeds;
    // Cases already signed in expect 0 here and no friend ids, even though the fake has a friend
    // to load: opening a screen loads nothing by itself.
    EXPECT_EQ(fake.opens, signedInHere ? 1 : 0) << c.what;
    EXPECT_EQ(gm.friendsIDs.size(), signedInHere ? 1u : 0u) << c.what;
  }
}

// The fake is set up alike in both rounds, so the different outcome comes only from the flag
// passed to ProcessAuthentication.
TEST_F(Leaderboard, AnAuthenticationAnswerLoadsTheFriendsOnlyOnSuccess) {
  for (bool success : {true, false}) {
    Log::Clear();
    FakeGameServices fake;
    fake.friends = {{"a", "A", nullptr}};
    fake.friendScores = {{"a", 12}};
    GM gm({data.path(), &fake, {}});
    gm.ProcessAuthentication(success);
    Pump(fake);
    EXPECT_TRUE(Log::Contains(success ? "Social Ready? True" : "Social Ready? False"));
    EXPECT_EQ(GMLifecycle::isGameCenterReady, success);
    EXPECT_EQ(Rows(gm.friendsScores), success ? "A:12" : "");
  }
}

}  // namespace
}  // namespace brevant
