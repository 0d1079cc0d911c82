// The game manager's start-up (sign-in, the cloud wait, loading), the cloud copy never being
// overwritten before it is merged, pause and resume, quitting, quality and the support mail.
#include <gtest/gtest.h>

#include <memory>

#include "persistence/gm.h"
#include "persistence/gm_host.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_json_writer.h"
#include "platform/application.h"
#include "platform/headless/headless_driver.h"
#include "platform/local/fake_analytics.h"
#include "platform/local/fake_game_services.h"
#include "platform/local/fake_native_bridge.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "test_support.h"

namespace brevant {
namespace {

// With 0.1 s a frame, frame counts turn into seconds: Advance(6) is about 0.6 s, and a wait of 20
// s takes about 200 frames.
constexpr float kFrame = 0.1f;

// The hole-reset marker is already 2, so loading such a record does not run the one-time hole
// reset, which would change the progress under test. A timestamp of 0 is enough where the hole
// alone decides the merge.
SaveData Record(int version, int hole, std::int64_t timestamp = 0) {
  SaveData d;
  d.version = version;
  d.hole = hole;
  d.holeReset = 2;
  d.timestamp = timestamp;
  return d;
}

// One run of the game: a scene holding the game manager, fed by scripted services.
struct GameRun {
  // The order of the members matters: the driver's initializer uses the scene, so the scene has to
  // be declared before it.
  Scene scene;
  std::unique_ptr<GM> gm;
  HeadlessDriver driver{scene, kFrame};

  // The game manager reads `now` when given; otherwise noon of 1 June 2024.
  GameRun(const std::filesystem::path& data, Preferences& prefs, GameServices* services,
          NativeBridge* bridge, AnalyticsService* analytics, const SystemTime* now = nullptr) {
    GmOptions o{data, services, [now] {
                  return now ? *now
                             : std::chrono::sys_days{std::chrono::year{2024} / 6 / 1} +
                                   std::chrono::hours{12};
                }};
    o.platform.preferences = &prefs;
    o.platform.bridge = bridge;
    o.platform.analytics = analytics;
    o.platform.settings.supportEmail = "help@brevant.example";
    o.platform.settings.supportSubject = "Brevant help";
    gm = std::make_unique<GM>(std::move(o));
    scene.CreateObject("GM")->AddComponent<GMHost>()->gm = gm.get();
  }
  // Seconds of frame time until the save record is ready (at most `limit`).
  float SecondsToLoad(float limit = 60) {
    float t = 0;
    while (!gm->isLoaded && t < limit) {
      driver.Advance();
      t += kFrame;
    }
    return t;
  }
};

class GmLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    GM::cachedHints = -1;
    GMLifecycle::resetThisRun = false;
  }
  GameRun Start() { return GameRun(data.path(), prefs, &fake, &bridge, &analytics, &now); }
  void PutLocal(const SaveData& d) {
    ASSERT_TRUE(WriteFileAtomically(SaveFilePath(data.path(), kSaveFileName),
                                    CompressString(WriteSaveJson(d))));
  }
  void PutCloud(const SaveData& d) {
    fake.savedGames[kSaveFileName] = CompressString(WriteSaveJson(d));
  }
  std::optional<SaveData> Cloud() {
    auto it = fake.savedGames.find(kSaveFileName);
    if (it == fake.savedGames.end()) return std::nullopt;
    return ReadSaveJson(UncompressString(it->second)).record;
  }

  // The folder must stay ahead of the preferences, whose file path is built from it.
  test::TempFolder data;
  Preferences prefs{data / "prefs.json"};
  FakeGameServices fake;
  FakeNativeBridge bridge;
  FakeAnalytics analytics;
  SystemTime now = std::chrono::sys_days{std::chrono::year{2024} / 6 / 1};
};

TEST_F(GmLifecycle, SignInAtStartUpByWhatThePreferencesRemember) {
  const struct {
    const char* name;
    bool attemptedBefore;  // "attemptedFirstTimeGooglePlay" already set
    int signedInBefore;    // "signedIntoGooglePlay" before; -1 for missing
    bool serviceSignedIn;  // the service kept the sign-in from last time
    bool signInSucceeds;
    int signIns;  // sign-ins started
    int signedInAfter;
    bool cloudMerged;  // the cloud record (hole 12) is in use after loading
  } cases[] = {
      {"first run, sign-in refused", false, -1, false, false, 1, 0, false},
      {"first run, sign-in accepted", false, -1, false, true, 1, 1, true},
      {"first run while signed in", false, -1, true, true, 0, -1, true},
      {"later run, signed in last time", true, 1, false, true, 1, 1, true},
      {"later run, refused last time", true, 0, false, true, 0, 0, false},
      {"later run, the service kept the sign-in", true, 1, true, true, 0, 1, true},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    Preferences p(folder / "prefs.json");
    if (c.attemptedBefore) p.SetInt(GMLifecycle::kAttemptedFirstTimeKey, 1);
    if (c.signedInBefore >= 0) p.SetInt(GMLifecycle::kSignedInKey, c.signedInBefore);
    FakeGameServices services;
    services.signedIn = c.serviceSignedIn;
    services.signInSucceeds = c.signInSucceeds;
    services.savedGames[kSaveFileName] = CompressString(WriteSaveJson(Record(19, 12)));
    FakeNativeBridge b;
    GameRun run(folder.path(), p, &services, &b, nullptr);
    run.SecondsToLoad();
    ASSERT_TRUE(run.gm->isLoaded) << c.name;
    EXPECT_EQ(services.signIns, c.signIns) << c.name;
    EXPECT_EQ(p.GetInt(GMLifecycle::kAttemptedFirstTimeKey, 0), 1) << c.name;
    EXPECT_EQ(p.GetInt(GMLifecycle::kSignedInKey, -1), c.signedInAfter) << c.name;
    EXPECT_EQ(run.gm->saveData.hole == 12, c.cloudMerged) << c.name;
  }
}

// The preferences say that the last sign-in worked, so the start does wait for the service. One
// row hangs in the sign-in, the other in the cloud load, and both must give up after the same
// time.
TEST_F(GmLifecycle, ASignInOrCloudLoadThatNeverAnswersHoldsTheStartForTwentySecondsAtMost) {
  const struct {
    const char* name;
    bool signedIn;  // signed in already: the cloud load is what never answers
  } cases[] = {{"sign-in silent", false}, {"cloud silent", true}};
  for (const auto& c : cases) {
    test::TempFolder folder;
    Preferences p(folder / "prefs.json");
    p.SetInt(GMLifecycle::kAttemptedFirstTimeKey, 1);
    p.SetInt(GMLifecycle::kSignedInKey, 1);
    FakeGameServices services;
    services.signedIn = c.signedIn;
    // A million frames are 100,000 s, far beyond the 60 s at which SecondsToLoad gives up, so no
    // answer arrives within the test.
    services.latencyFrames = 1'000'000;
    FakeNativeBridge b;
    GameRun run(folder.path(), p, &services, &b, nullptr);
    const float t = run.SecondsToLoad();
    EXPECT_TRUE(run.gm->isLoaded) << c.name;
    // The lower bound shows that the game really waits for the service; the upper one leaves a
    // second for the frames around the wait and for rounding.
    EXPECT_GE(t, 20.0f) << c.name;
    EXPECT_LE(t, 21.0f) << c.name;
    // A silent sign-in leaves the game signed out; an unread cloud copy is never written over.
    EXPECT_EQ(services.IsAuthenticated(), c.signedIn) << c.name;
    run.gm->SaveGame(true, true);
    // The count of opens is what tells here: with this latency a commit could not finish anyway,
    // but a save that tried the cloud would raise the count at once.
    EXPECT_EQ(services.opens, c.signedIn ? 1 : 0) << c.name;  // only the load's own open
    EXPECT_EQ(services.commits, 0) << c.name;
  }
}

TEST_F(GmLifecycle, NoStartOverwritesACloudCopyItHasNotMerged) {
  const std::int64_t older = PackLocalTime(std::chrono::sys_days{std::chrono::year{2024} / 1 / 1});
  const struct {
    const char* name;
    int localVersion, localHole, cloudHole;
    bool cloudPresent;
    bool commits;  // a save after start-up reaches the cloud
    int holeInUse;
  } cases[] = {
      {"local version 18 is dropped; cloud at 40 stays", 18, 50, 40, true, false, 0},
      {"local ahead of the cloud", 19, 50, 40, true, true, 50},
      {"cloud ahead is merged, then written", 19, 10, 40, true, true, 40},
      {"no cloud copy yet", 19, 10, 0, false, true, 10},
  };
  for (const auto& c : cases) {
    test::TempFolder folder;
    Preferences p(folder / "prefs.json");
    p.SetInt(GMLifecycle::kAttemptedFirstTimeKey, 1);
    p.SetInt(GMLifecycle::kSignedInKey, 1);
    FakeGameServices services;  // signed in from last time
    const Bytes cloudBytes = CompressString(WriteSaveJson(Record(19, c.cloudHole, older)));
    if (c.cloudPresent) services.savedGames[kSaveFileName] = cloudBytes;
    ASSERT_TRUE(WriteFileAtomically(
        SaveFilePath(folder.path(), kSaveFileName),
        CompressString(WriteSaveJson(Record(c.localVersion, c.localHole, older)))));
    FakeNativeBridge b;
    GameRun run(folder.path(), p, &services, &b, nullptr);
    run.SecondsToLoad();
    ASSERT_TRUE(run.gm->isLoaded) << c.name;
    EXPECT_EQ(run.gm->saveData.hole, c.holeInUse) << c.name;
    run.gm->SaveGame(true, true);
    run.driver.Advance(5);
    EXPECT_EQ(services.commits, c.commits ? 1 : 0) << c.name;
    if (!c.commits) {
      EXPECT_EQ(services.savedGames[kSaveFileName], cloudBytes) << c.name;
    }
    // The local file is written either way.
    run.gm->WaitForSaves();
    auto local = ReadWholeFile(SaveFilePath(folder.path(), kSaveFileName));
    ASSERT_TRUE(local) << c.name;
    EXPECT_EQ(ReadSaveJson(UncompressString(*local)).record->hole, c.holeInUse) << c.name;
  }
}

TEST_F(GmLifecycle, ACloudAnswerAfterLoadingOpensCloudSavesOnlyWhenTheCopyIsNotAhead) {
  for (int cloudHole : {3, 40}) {
    test::TempFolder folder;
    Preferences p(folder / "prefs.json");
    p.SetInt(GMLifecycle::kAttemptedFirstTimeKey, 1);
    p.SetInt(GMLifecycle::kSignedInKey, 1);
    FakeGameServices services;
    services.latencyFrames = 400;  // 40 s of 0.1-s frames: after the 20-s wait
    services.savedGames[kSaveFileName] = CompressString(WriteSaveJson(Record(19, cloudHole)));
    ASSERT_TRUE(WriteFileAtomically(SaveFilePath(folder.path(), kSaveFileName),
                                    CompressString(WriteSaveJson(Record(19, 10)))));
    FakeNativeBridge b;
    GameRun run(folder.path(), p, &services, &b, nullptr);
    run.SecondsToLoad();
    services.latencyFrames = 1;
    run.gm->SaveGame(true, true);
    EXPECT_EQ(services.opens, 1) << cloudHole;  // only the load's open
    run.driver.Advance(1000);                   // the load answers
    ASSERT_TRUE(run.gm->googleLoaded) << cloudHole;
    run.gm->SaveGame(true, true);
    run.driver.Advance(5);
    EXPECT_EQ(services.commits, cloudHole < 10 ? 1 : 0) << cloudHole;
    EXPECT_EQ(run.gm->saveData.hole, 10) << cloudHole;  // nothing is merged mid-run
  }
}

// Both launches share the fixture's folder and preferences. The first run's save carries the
// launch count over, so the second start counts to 2 and must not send Install again.
TEST_F(GmLifecycle, TheFirstLaunchSendsInstallOnceWithItsDevice) {
  for (int launch = 1; launch <= 2; ++launch) {
    GameRun run = Start();
    run.SecondsToLoad();
    EXPECT_EQ(run.gm->saveData.launches, launch);
    run.gm->SaveGame(false, false);
  }
  ASSERT_EQ(analytics.Count("Install"), 1);
  // Taking the front event also requires Install to be the first one sent. std::get further checks
  // the stored type: Sessions must be an int, not a string or a float.
  const FakeAnalytics::Event& e = analytics.events.front();
  EXPECT_EQ(std::get<std::string>(*e.Find("DeviceModel")), "Test Phone");
  EXPECT_EQ(std::get<std::string>(*e.Find("Platform")), "Test");
  EXPECT_EQ(std::get<int>(*e.Find("Sessions")), 1);
  EXPECT_EQ(std::get<std::string>(*e.Find("GameVersion")), "1.0.0 (1)");
}

TEST_F(GmLifecycle, PauseAndResume) {
  GameRun run = Start();
  run.SecondsToLoad();
  GM& gm = *run.gm;
  int friendLoads = 0, cancels = 0, reminders = 0;
  gm.hooks.loadFriendsScores = [&] { ++friendLoads; };
  gm.hooks.cancelNotifications = [&] { ++cancels; };
  gm.hooks.scheduleReminders = [&] { ++reminders; };
  const struct {
    int minutes;
    bool remindersOn;
    int friendLoads, reminders;
  } steps[] = {{4, false, 0, 0}, {6, true, 1, 1}};
  for (const auto& s : steps) {
    gm.saveData.notification_asked = gm.saveData.notification_accepted =
        gm.saveData.opt_notifications = s.remindersOn;
    run.scene.SetPaused(true);
    now += std::chrono::minutes(s.minutes);
    run.scene.SetPaused(false);
    EXPECT_EQ(friendLoads, s.friendLoads) << s.minutes;
    EXPECT_EQ(reminders, s.reminders) << s.minutes;
    EXPECT_TRUE(GMLifecycle::awakeFromPause);
  }
  EXPECT_EQ(cancels, 4);
  EXPECT_TRUE(Log::Contains("Notifications are disabled"));
  // Signed in at the last sign-in but not any more: no sign-in is tried at the next start.
  prefs.SetInt(GMLifecycle::kSignedInKey, 1);
  fake.signedIn = false;
  run.scene.SetPaused(true);
  EXPECT_EQ(prefs.GetInt(GMLifecycle::kSignedInKey, -1), 0);
}

TEST_F(GmLifecycle, QuitIsRefusedWhileBlockedAndQualityFollowsTheBatteryOption) {
  GameRun run = Start();
  run.SecondsToLoad();
  Application::ForgetQuit();
  // The block is measured in the scene's unscaled time, so it is set relative to that clock. Six
  // frames, 0.6 s, then carry the run past the 0.5 s.
  GMLifecycle::blockQuitUntil = static_cast<float>(run.scene.time().unscaledTime) + 0.5f;
  run.gm->QuitGame();
  EXPECT_FALSE(Application::QuitRequested());
  run.driver.Advance(6);
  run.gm->QuitGame();
  EXPECT_TRUE(Application::QuitRequested());
  Application::ForgetQuit();
  // This value is static and would hold back quitting in a later test whose scene starts its time
  // anew.
  GMLifecycle::blockQuitUntil = 0;

  for (bool battery : {true, false}) {
    run.gm->saveData.opt_converveBattery = battery;
    run.gm->SetQuality();
    EXPECT_EQ(Application::qualityLevel, battery ? 1 : 0);
    EXPECT_EQ(Application::targetFrameRate, battery ? 30 : 60);
  }
}

TEST_F(GmLifecycle, SupportMailRatingAndAlertsGoThroughTheNativeBridge) {
  GameRun run = Start();
  run.SecondsToLoad();
  run.gm->EmailNewSupportTicket();
  ASSERT_EQ(bridge.emails.size(), 1u);
  EXPECT_EQ(bridge.emails[0].to, "help@brevant.example");
  EXPECT_EQ(bridge.emails[0].subject, "Brevant help");
  EXPECT_EQ(bridge.emails[0].htmlBody,
            "----------------------------------------------------------<br>Please leave this "
            "intact...<br>"
            "Operating System:TestOS 1 App version:1.0.0 (1) Device:Test Phone<br><br>Please "
            "describe your issue "
            "below:<br>----------------------------------------------------------<br><br>");
  EXPECT_EQ(bridge.alertTheme, 5);

  EXPECT_FALSE(run.gm->ShouldWeShowRateUs());
  run.gm->somethingCoolHappened = true;
  EXPECT_FALSE(run.gm->ShouldWeShowRateUs()) << "no store page named, nothing to rate on";
  run.gm->platform.settings.storePage = "https://brevant.example/review";
  EXPECT_TRUE(run.gm->ShouldWeShowRateUs());
  run.gm->OnClickedRateUs();
  EXPECT_EQ(bridge.urls, std::vector<std::string>{"https://brevant.example/review"});
  EXPECT_TRUE(run.gm->GameHasBeenRated());
  EXPECT_FALSE(run.gm->ShouldWeShowRateUs());

  run.gm->platform.localize = [](const std::string& key) { return "<" + key + ">"; };
  run.gm->ShowAlert("BODY_KEY", "HEADER_KEY");
  ASSERT_EQ(bridge.alerts.size(), 1u);
  EXPECT_EQ(bridge.alerts[0].title, "<HEADER_KEY>");
  EXPECT_EQ(bridge.alerts[0].message, "<BODY_KEY>");
  EXPECT_EQ(bridge.alerts[0].button, "<OK>");
}

TEST_F(GmLifecycle, TheDeviceChecksFallBackToTheModelName) {
  const struct {
    std::optional<bool> television;
    const char* model;
    bool androidTV, fireTV;
  } cases[] = {
      {true, "Some Phone", true, true},           {false, "Amazon AFTB", false, true},
      {std::nullopt, "Google ADT-1", true, true}, {std::nullopt, "Sony Android TV", true, true},
      {std::nullopt, "Some Phone", false, false},
  };
  for (const auto& c : cases) {
    bridge.television = c.television;
    bridge.device.model = c.model;
    GameRun run = Start();
    run.gm->Create();
    EXPECT_EQ(GMLifecycle::isAndroidTV, c.androidTV) << c.model;
    EXPECT_EQ(run.gm->isFireTV, c.fireTV) << c.model;
    EXPECT_EQ(run.gm->isSharingDisabled, c.fireTV) << c.model;
  }
  EXPECT_TRUE(Log::Contains("This is an AndroidTV device (FALLBACK)"));
}

}  // namespace
}  // namespace brevant
