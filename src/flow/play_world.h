// The scene a player plays in, built in code from content/: the level manager with its templates,
// the board camera rig, the palette strip with its camera and five slots, markers, puffs, the
// boot and tutorial visuals, the screens' stand-ins, the game manager and this machine's
// services. Stepping it runs the game from the splash on. Used by the desktop game and tests.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generation/calendar_date.h"
#include "persistence/packed_date.h"
#include "persistence/service_settings.h"
#include "platform/game_services.h"

namespace brevant {

class CM;
class GM;
class LM;
class NativeBridge;
class Preferences;
class Scene;
class AnalyticsService;
class LocalNotifications;
class LocalRewardedVideo;

struct PlayWorldOptions {
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;
  std::filesystem::path cloudDir;  // the local stand-in of the cloud saved game
  // Holds the sign-in preferences; the game manager keeps "prefs.json" in dataDir when null.
  Preferences* preferences = nullptr;
  bool skipSplash = false;
  // The local "now" of the game (its dates: the daily, the streak, reminders); the system clock
  // when empty.
  std::function<SystemTime()> clock = {};
  // This machine's rewarded videos: the break card's seconds, or none at all.
  float breakSeconds = 5;
  bool rewardedVideos = true;
  // Shows a reminder that falls due on the desktop; without it (or when it fails) reminders
  // are in-game notices.
  std::function<bool(const std::string& title, const std::string& message)> desktopNotify = {};
  // Whether reminders are offered at all (the browser build cannot remind from a closed page).
  bool reminders = true;
  // How the device services hand an address or a shared file to the system, and where shares are
  // kept: xdg-open and the pictures folder when empty (the browser build gives its own).
  std::function<bool(const std::vector<std::string>& argv, std::string& error)> launcher = {};
  std::function<std::filesystem::path()> shareFolder = {};
  // Changes made to the installation's service settings (content/settings.json) once read: an
  // installation that names a support address or a store page, in tests.
  std::function<void(ServiceSettings&)> editSettings = {};
};

class PlayWorld {
 public:
  // Null with `error` set when the content cannot be read.
  static std::unique_ptr<PlayWorld> Create(const PlayWorldOptions& options, std::string& error);
  ~PlayWorld();
  PlayWorld(const PlayWorld&) = delete;
  PlayWorld& operator=(const PlayWorld&) = delete;

  Scene& scene() { return *scene_; }
  LM& lm() { return *lm_; }
  CM& cm() { return *cm_; }
  GM& gm() { return *gm_; }
  LocalRewardedVideo& videos() { return *videos_; }

  // Before the first frame: boots straight into campaign hole n (no splash, no tap), afresh, or
  // with the moves saved on it replayed when `resumeSaved`. Call it and step the scene; the hole
  // is playable once the level manager is in Playing.
  void StartOnHole(int n, bool resumeSaved);
  // StartOnHole, then steps the scene (at most a minute of frames) until the hole is playable
  // and any replay has ended; false when it does not get there.
  bool StartCampaignHole(int n, bool resumeSaved);
  // Before the first frame: boots with no splash or tap straight into the daily hole of `date`
  // (today's when empty), with the saved campaign kept behind it.
  void StartOnDaily(std::optional<CalendarDate> date);
  // The player wiped the save from the settings: the owner makes a new world, which starts as a
  // first launch does.
  bool resetRequested() const { return resetRequested_; }

 private:
  PlayWorld() = default;
  std::unique_ptr<GameServices> services_;
  std::unique_ptr<NativeBridge> bridge_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<LocalRewardedVideo> videos_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<GM> gm_;
  std::unique_ptr<Scene> scene_;
  LM* lm_ = nullptr;
  CM* cm_ = nullptr;
  bool resetRequested_ = false;
};

}  // namespace brevant
