// The game manager's creation, start-up routine, pause and resume, quitting and quality.
#include "persistence/gm_lifecycle.h"

#include <map>
#include <memory>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "platform/application.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/native_bridge.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/frame_time.h"

namespace brevant {
namespace {

// Takes the game manager from creation to a loaded save, then handles pause, resume, quitting and
// quality. Create comes first, because it detects the device and fills the hooks that the end of
// loading calls. StartUp is a routine spread over frames: it signs in, waits a limited time for
// the cloud text and only then loads the local file, so that both can be merged. Service answers
// arrive in callbacks that set flags the routine polls, and the sign-in result is kept in the
// preferences for later launches and resumes.
const char* TrueFalse(bool b) { return b ? "True" : "False"; }

bool ReleasedThisFrame() { return GameInput().pointer().up; }

}  // namespace

GM& GMLifecycle::gm() { return static_cast<GM&>(*this); }
const GM& GMLifecycle::gm() const { return static_cast<const GM&>(*this); }

Preferences& GMLifecycle::Prefs() {
  if (platform.preferences) return *platform.preferences;
  // Kept for the life of the process, like the engine's own preferences store.
  static std::map<std::filesystem::path, std::unique_ptr<Preferences>> own;
  // Stores are keyed by file path, so a game manager that replaces another on the same folder gets
  // the same Preferences object and not a second one writing the same file.
  auto& slot = own[gm().SaveDataPath() / "prefs.json"];
  if (!slot) slot = std::make_unique<Preferences>(gm().SaveDataPath() / "prefs.json");
  return *slot;
}

bool GMLifecycle::IsSignedIn() const {
  return gm().services() && gm().services()->IsAuthenticated();
}

SystemTime GMLifecycle::GetNowTime() const { return gm().Now(); }

void GMLifecycle::Create() {
  gm().fileIO().Initialise();
  Application::vSyncCount = 0;
  isAmazon = isAndroidTV = isFireStick = isFireTV = false;
  isAndroidTV = DetectAndroidTV();
  isFireTV = IsFireTVCheck();
  isSharingDisabled = isFireTV;
  gm().InitAds();
  Log::Info("Set up Google Play Games platform");
  if (platform.bridge) platform.bridge->SetAlertTheme(5);
  const std::string model = platform.bridge ? platform.bridge->Device().model : std::string();
  stencilDriverIssues =
      model.find("Nexus S") != std::string::npos || model.find("Nexus 4") != std::string::npos;
  // The end of loading links the achievements to the record and applies the quality setting.
  achievementManager.achievements = AchievementManager::GameAchievements(platform.settings);
  if (!gm().hooks.giveAchievements)
    gm().hooks.giveAchievements = [this](SaveData& d) { achievementManager.SetupAchievements(d); };
  if (!gm().hooks.applyQuality) gm().hooks.applyQuality = [this](const SaveData&) { SetQuality(); };
}

bool GMLifecycle::DetectAndroidTV() const {
  const std::optional<bool> tv =
      platform.bridge ? platform.bridge->IsTelevision() : std::optional<bool>(false);
  if (tv) {
    Log::Info(*tv ? "This is an AndroidTV device" : "This is NOT an AndroidTV device");
    return *tv;
  }
  Log::Warning("Failed android tv check - is this an old version of Android?");
  const std::string model = platform.bridge ? platform.bridge->Device().model : std::string();
  const bool fallback = model.find("Android TV") != std::string::npos || model == "Google ADT-1";
  Log::Info(fallback ? "This is an AndroidTV device (FALLBACK)"
                     : "This is NOT an AndroidTV device (FALLBACK)");
  return fallback;
}

bool GMLifecycle::IsFireTVCheck() const {
  const std::string model = platform.bridge ? platform.bridge->Device().model : std::string();
  if (model == "Amazon AFTB" || model == "Amazon AFTM") return true;
  // Any television counts here, so isFireTV is also true on a device that was only detected as an
  // Android TV, and videos and sharing are off there too.
  return isAndroidTV;
}

void GMLifecycle::OnSignInAnswer(bool success, bool firstRun) {
  Log::Info(std::string(firstRun ? "Authenticate on first run: " : "Authenticate on boot: ") +
            TrueFalse(success));
  Prefs().SetInt(kSignedInKey, success ? 1 : 0);
  Prefs().Save();
  receivedResponseFromGoogle = true;
  if (success) {
    gm().StartCloudLoad();
    if (gm().hooks.loadFriendsScores) gm().hooks.loadFriendsScores();
  } else if (firstRun) {
    gm().googleLoaded = true;
  }
}

Routine GMLifecycle::StartUp() {
  GM& m = gm();
  GameServices* services = m.services();
  // Nothing reaches the cloud before its copy has been read and merged (a reset in this run
  // means the fresh record replaces it).
  m.fileIO().cloudWritesAllowed = resetThisRun;
  receivedResponseFromGoogle = false;

  auto signIn = [&](bool firstRun) {
    const int attempt = ++signInAttempt_;
    services->Authenticate([this, attempt, firstRun](bool success) {
      if (attempt == signInAttempt_) OnSignInAnswer(success, firstRun);
    });
  };
  // Waits for the sign-in answer for at most kSignInWait of frame time; on time-out the game
  // goes on signed out and a late answer is ignored.
  auto waitForAnswer = [&]() -> Routine {
    float waited = 0;
    while (!receivedResponseFromGoogle) {
      if (waited >= kSignInWait) {
        Log::Warning("GM - no answer from the sign-in after " +
                     std::to_string(static_cast<int>(kSignInWait)) + " s; starting signed out");
        ++signInAttempt_;
        if (services) services->SignOut();
        receivedResponseFromGoogle = true;
        break;
      }
      if (ReleasedThisFrame()) Log::Info("Waiting for google response");
      co_await NextFrame();
      waited += Time::deltaTime();
    }
  };

  if (!Prefs().HasKey(kAttemptedFirstTimeKey)) {
    if (services && !services->IsAuthenticated()) {
      Log::Info("We haven't attempted a google play games authentication, trying one now...");
      signIn(true);
      co_await waitForAnswer();
    }
    Prefs().SetInt(kAttemptedFirstTimeKey, 1);
    Prefs().Save();
  }
  receivedResponseFromGoogle = false;
  if (services && Prefs().GetInt(kSignedInKey, 0) == 1 && !services->IsAuthenticated()) {
    Log::Info("Attempting to sign into google play");
    signIn(false);
  } else {
    receivedResponseFromGoogle = true;
  }
  co_await waitForAnswer();

  // Already signed in when the game started (the service kept the sign-in): the cloud copy is
  // fetched all the same, so that it is merged before anything is written over it, and the
  // friends are loaded as a sign-in's answer would have had them loaded.
  const bool keptSignIn = IsSignedIn() && !m.attemptingGooglePlayLoad;
  if (keptSignIn && !resetThisRun) m.StartCloudLoad();
  if (keptSignIn && m.hooks.loadFriendsScores) m.hooks.loadFriendsScores();
  if (IsSignedIn() && m.attemptingGooglePlayLoad) {
    float waited = 0;
    while (!m.googleLoaded && waited < kCloudWait) {
      if (ReleasedThisFrame()) Log::Info("Waiting for save data");
      co_await NextFrame();
      waited += Time::deltaTime();
    }
  } else {
    Log::Info("User wasn't authenticated, not waiting around for save data");
  }

  Log::Info(std::string("Android init success! googleLoaded: ") + TrueFalse(m.googleLoaded) +
            " Social.localUser.authenticated: " + TrueFalse(IsSignedIn()) +
            " attemptingGooglePlayLoad " + TrueFalse(m.attemptingGooglePlayLoad) +
            " receivedResponseFromGoogle: " + TrueFalse(receivedResponseFromGoogle));
  co_await NextFrame();

  m.LoadGame();
  m.OpenCloudWritesIfSafe();
  if (m.hooks.cancelNotifications) m.hooks.cancelNotifications();
  m.saveData.launches += 1;
  if (m.saveData.launches == 1) {
    const DeviceInfo device = platform.bridge ? platform.bridge->Device() : DeviceInfo{};
    LogAnalytics("Install", {{"DeviceModel", device.model},
                             {"DeviceName", device.name},
                             {"Platform", device.platform}});
  }
}

void GMLifecycle::OnApplicationPause(bool pauseStatus) {
  GM& m = gm();
  Log::Info(std::string("GM::Game paused: ") + TrueFalse(pauseStatus));
  m.PassPauseToAds(pauseStatus);
  if (Prefs().GetInt(kSignedInKey, 0) == 1 && !IsSignedIn()) {
    Log::Warning(
        "Application came back from pause and was signed into google play and now isn't. Setting "
        "signedIntoGooglePlay to false so we don't attempt to sign in again");
    Prefs().SetInt(kSignedInKey, 0);
    Prefs().Save();
  }
  if (m.hooks.cancelNotifications) m.hooks.cancelNotifications();
  const SystemTime now = GetNowTime();
  if (pauseStatus) {
    const SaveData& d = m.saveData;
    if (m.isLoaded && platform.reminders && d.notification_asked && d.notification_accepted &&
        d.opt_notifications) {
      if (m.hooks.scheduleReminders) m.hooks.scheduleReminders();
    } else {
      Log::Info("Notifications are disabled");
    }
    pauseTime = now;
    return;
  }
  awakeFromPause = true;
  lastPauseDuration = now - pauseTime;
  const auto minutes =
      std::chrono::duration_cast<std::chrono::duration<double, std::ratio<60>>>(lastPauseDuration);
  if (minutes.count() > 5) {
    Log::Info("** Reloading friends due to pause for > 5 mins : " +
              std::to_string(minutes.count()));
    if (m.hooks.loadFriendsScores) m.hooks.loadFriendsScores();
  }
}

void GMLifecycle::QuitGame() {
  // A quit asked for too early is dropped, not postponed; the player has to ask again.
  if (Time::unscaledTime() < static_cast<double>(blockQuitUntil)) return;
  Application::Quit();
}

void GMLifecycle::SetQuality() {
  const bool battery = gm().saveData.opt_converveBattery;
  Application::qualityLevel = battery ? 1 : 0;
  Application::targetFrameRate = battery ? 30 : 60;
  Application::reducedMotion = Prefs().GetInt(kReducedMotionKey, 0) == 1;
}

void GMLifecycle::SetReducedMotion(bool on) {
  Application::reducedMotion = on;
  Prefs().SetInt(kReducedMotionKey, on ? 1 : 0);
  Prefs().Save();
}

}  // namespace brevant
