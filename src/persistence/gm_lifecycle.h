// The game manager's life in the running app: creation, the start-up routine (sign-in, the wait
// for the cloud copy, loading), pause and resume, quitting, quality, rating, support mail, the
// browser, alerts, the sign-in toggle, analytics and achievements. GM inherits it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "persistence/achievement_manager.h"
#include "persistence/packed_date.h"
#include "persistence/service_settings.h"
#include "platform/analytics.h"
#include "platform/scene/routine.h"

namespace brevant {

class GM;
class NativeBridge;
class Preferences;

// What the lifecycle reaches besides the game services; each is optional.
struct GmPlatform {
  // Holds "attemptedFirstTimeGooglePlay" and "signedIntoGooglePlay"; without it the game manager
  // keeps its own "prefs.json" in the data folder.
  Preferences* preferences = nullptr;
  NativeBridge* bridge = nullptr;
  AnalyticsService* analytics = nullptr;
  ServiceSettings settings;
  // Whether this device can remind the player while the game is closed (a desktop notification,
  // or a notice at the next start). A browser page cannot: no reminders question, no reminders
  // row in the settings, nothing scheduled.
  bool reminders = true;
  // The text of a key in the current language; the key itself when empty.
  std::function<std::string(const std::string& key)> localize;
};

class GMLifecycle {
 public:
  // Frame-time seconds the start-up waits for the sign-in answer and then for the cloud copy;
  // when the sign-in does not answer in time the game starts signed out.
  static constexpr float kSignInWait = 20;
  static constexpr float kCloudWait = 20;
  static constexpr const char* kAttemptedFirstTimeKey = "attemptedFirstTimeGooglePlay";
  static constexpr const char* kSignedInKey = "signedIntoGooglePlay";
  static constexpr const char* kReducedMotionKey = "reducedMotion";
  static constexpr const char* playerIdentifier = "Brevant";

  GmPlatform platform;

  std::string version = "1.0.0";
  std::string buildVersionAndroid = "1";
  std::string buildVersionIOS = "1";
  std::string buildVersionGeneral = "1";
  // "1.0.0 (1)": the version and the Android build.
  std::string buildVersion() const { return version + " (" + buildVersionAndroid + ")"; }

  // Device flags, set at creation.
  bool isFireTV = false;
  bool isFireStick = false;
  bool isAmazon = false;
  bool isSharingDisabled = false;
  bool stencilDriverIssues = false;
  static inline bool isAndroidTV = false;

  bool receivedResponseFromGoogle = false;
  // A moment worth asking for a rating has just happened; cleared on moving to the next hole.
  bool somethingCoolHappened = false;
  // Quitting is refused until this unscaled time.
  static inline float blockQuitUntil = 0;
  static inline bool awakeFromPause = false;
  static inline bool isGameCenterReady = false;
  SystemTime pauseTime{};
  std::chrono::system_clock::duration lastPauseDuration{};
  AchievementManager achievementManager;
  // Set by a reset: the next start-up in this run does not fetch the cloud copy, and the fresh
  // record may replace it, as the player asked.
  static inline bool resetThisRun = false;

  // --- Creation and start-up (gm_lifecycle.cpp) ---
  // The creation steps: vertical sync off, device checks, the game-services set-up.
  void Create();
  // The start-up routine; `isLoaded` is set at its end.
  Routine StartUp();
  bool DetectAndroidTV() const;
  bool IsFireTVCheck() const;

  // --- Pause, quitting and quality (gm_lifecycle.cpp) ---
  void OnApplicationPause(bool pauseStatus);
  void QuitGame();
  void SetQuality();
  // Reduced motion, kept in the preferences ("reducedMotion"): SetQuality applies it too.
  void SetReducedMotion(bool on);
  SystemTime GetNowTime() const;

  // --- Rating, support, the browser, alerts, the sign-in toggle (gm_outside.cpp) ---
  bool ShouldWeShowRateUs() const;
  void OnClickedRateUs();
  bool GameHasBeenRated() const;
  void SetGameRated();
  void EmailNewSupportTicket();
  void OpenURL(const std::string& url);
  // The share sheet: the text, subject "#BREVANT", title "Brevant" and the file
  // (capture/gm_share.cpp).
  void ShareScreenshot(const std::string& shareText, const std::string& fileName);
  void ShowAlert(const std::string& languageKeyBody, const std::string& languageKeyHeader);
  void ToggleGooglePlayGames();
  bool CanUseLeaderboards() const { return true; }
  bool IsSignedIn() const;

  // --- Analytics, achievements and scores (gm_outside.cpp) ---
  // Sends the event with the player's statistics added ("Sessions", "SecondsPlayed", ...).
  void LogAnalytics(const std::string& eventName, AnalyticsData data);
  void UnlockAchievement(const std::string& id);
  // Reports to a leaderboard while signed in; nothing otherwise.
  void ReportScore(std::int64_t score, const std::string& board);

  // The engine preferences that remember the sign-in.
  Preferences& Prefs();

 private:
  GM& gm();
  const GM& gm() const;
  std::string Localized(const std::string& key) const;
  void OnSignInAnswer(bool success, bool firstRun);
  // Answers of a sign-in the start-up stopped waiting for carry an old number and are ignored.
  int signInAttempt_ = 0;
};

}  // namespace brevant
