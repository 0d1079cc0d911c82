// The game manager's calls out of the game: rating, the support mail, the browser, alerts, the
// sign-in toggle, analytics, achievements and leaderboard scores.
#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/native_bridge.h"
#include "platform/prefs/preferences.h"

namespace brevant {

// Without a localize function the key itself is returned, so an alert still has text to show.
std::string GMLifecycle::Localized(const std::string& key) const {
  return platform.localize ? platform.localize(key) : key;
}

bool GMLifecycle::ShouldWeShowRateUs() const {
  // No offer to rate a game whose installation names no store page to rate it on.
  return !gm().saveData.beenRated && somethingCoolHappened && !platform.settings.storePage.empty();
}

void GMLifecycle::OnClickedRateUs() {
  if (platform.bridge && !platform.settings.storePage.empty())
    platform.bridge->OpenURL(platform.settings.storePage);
  gm().saveData.beenRated = true;
  gm().SaveGame(false, false);
}

bool GMLifecycle::GameHasBeenRated() const { return gm().saveData.beenRated; }
// Changes only the record in memory; unlike OnClickedRateUs it does not save, so the mark reaches
// the file with the next SaveGame that writes.
void GMLifecycle::SetGameRated() { gm().saveData.beenRated = true; }

void GMLifecycle::EmailNewSupportTicket() {
  if (!platform.bridge) return;
  const DeviceInfo device = platform.bridge->Device();
  const std::string rule = "----------------------------------------------------------";
  const std::string body =
      rule + "<br>Please leave this intact...<br>Operating System:" + device.operatingSystem +
      " App version:" + buildVersion() + " Device:" + device.model +
      "<br><br>Please describe your issue below:<br>" + rule + "<br><br>";
  platform.bridge->ComposeEmail(platform.settings.supportEmail, platform.settings.supportSubject,
                                body);
}

void GMLifecycle::OpenURL(const std::string& url) {
  if (platform.bridge) platform.bridge->OpenURL(url);
}

void GMLifecycle::ShowAlert(const std::string& languageKeyBody,
                            const std::string& languageKeyHeader) {
  if (platform.bridge)
    platform.bridge->ShowAlert(Localized(languageKeyHeader), Localized(languageKeyBody),
                               Localized("OK"));
}

void GMLifecycle::ToggleGooglePlayGames() {
  GameServices* services = gm().services();
  if (!services) return;
  if (!services->IsAuthenticated()) {
    // The cloud copy is read again before anything is written over it.
    gm().fileIO().cloudWritesAllowed = false;
    // The lambda holds `this`, so the game manager must outlive a sign-in that is still waiting
    // for its answer.
    services->Authenticate([this](bool success) {
      Log::Info(std::string("Authenticate: ") + (success ? "True" : "False"));
      Prefs().SetInt(kSignedInKey, success ? 1 : 0);
      Prefs().Save();
      // Once the game is loaded, the fetched copy reaches OnCompletedGooglePlayLoad, which decides
      // through OpenCloudWritesIfSafe whether cloud writes may resume. After a failed sign-in no
      // fetch starts here, so the block set above stays.
      if (success) gm().StartCloudLoad();
      if (gm().hooks.refreshSignInButton) gm().hooks.refreshSignInButton();
    });
    return;
  }
  services->SignOut();
  Prefs().SetInt(kSignedInKey, 0);
  Prefs().Save();
  gm().SaveGame(false, false);
  if (gm().hooks.refreshSignInButton) gm().hooks.refreshSignInButton();
}

void GMLifecycle::LogAnalytics(const std::string& eventName, AnalyticsData data) {
  const SaveData& d = gm().saveData;
  SetAnalyticsValue(data, "Sessions", d.launches);
  SetAnalyticsValue(data, "SecondsPlayed", d.secondsPlayed);
  SetAnalyticsValue(data, "GameVersion", buildVersion());
  SetAnalyticsValue(data, "Hints", d.hints);
  SetAnalyticsValue(data, "Hole", d.hole);
  SetAnalyticsValue(data, "AdsHints", d.adCountHint);
  SetAnalyticsValue(data, "AdsSkips", d.adCountSkip);
  if (!platform.analytics) return;
  const AnalyticsResult r = platform.analytics->CustomEvent(eventName, data);
  if (r != AnalyticsResult::OK)
    Log::Error("Analytics: " + eventName + " " + AnalyticsResultName(r));
}

// The services pointer may be null, so the achievement manager has to accept that.
void GMLifecycle::UnlockAchievement(const std::string& id) {
  achievementManager.UnlockAchievement(id, gm().saveData, gm().services());
}

void GMLifecycle::ReportScore(std::int64_t score, const std::string& board) {
  // services() can be null, so this dereference relies on IsSignedIn being false in that case.
  if (IsSignedIn()) gm().services()->ReportScore(score, board);
}

}  // namespace brevant
