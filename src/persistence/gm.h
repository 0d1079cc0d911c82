// The game manager's save side: it owns the save record, loads it, merges the cloud copy,
// saves it locally and to the cloud, and resets it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "persistence/file_io.h"
#include "persistence/gm_ads.h"
#include "persistence/gm_leaderboards.h"
#include "persistence/gm_lifecycle.h"
#include "persistence/save_data.h"
#include "persistence/save_load_rules.h"
#include "platform/game_services.h"

namespace brevant {

// The holes the level manager has built, as the save sees them.
struct LevelSaveView {
  std::vector<HoleSaveView> campaignHoles;  // in the level manager's list order
  std::optional<HoleSaveView> dailyHole;
};

// What the rest of the game does at the end of loading and at a reset; each is optional.
struct GmHooks {
  std::function<void(SaveData&)> applyLanguage;
  std::function<void(SaveData&)> giveAchievements;
  std::function<void(const SaveData&)> applyQuality;
  std::function<void(float decibels)> setMusicVolume;
  std::function<void()> onReset;  // forget UI state, stop tweens, select theme 0, reload the scene
  std::function<void()> loadFriendsScores;    // after sign-in, and on a resume after 5 minutes
  std::function<void()> cancelNotifications;  // at start-up and on every pause and resume
  std::function<void()> scheduleReminders;    // on pause, when the player accepted reminders
  std::function<void()> refreshSignInButton;  // after the settings' sign-in toggle
};

struct GmOptions {
  std::filesystem::path dataFolder;
  GameServices* services = nullptr;   // optional; must outlive the GM
  std::function<SystemTime()> clock;  // local "now"; the system clock when empty
  GmPlatform platform{};
};

class GM : public GMLifecycle, public GMAds, public GMLeaderboards {
 public:
  // The game manager of the running game: the one made last and still alive.
  static inline GM* inst = nullptr;

  explicit GM(GmOptions options);
  ~GM();
  GM(const GM&) = delete;
  GM& operator=(const GM&) = delete;

  SaveData saveData;
  bool isLoaded = false;
  bool loadSuccessful = false;
  bool holeLoadSuccessful = true;
  bool googleLoaded = false;
  bool attemptingGooglePlayLoad = false;
  // The hint stock carried across a reset; -1 when empty.
  static inline int cachedHints = -1;

  // Asked at every save for the built holes; when empty (no level manager yet) the hole fields
  // of the record are left as they are.
  std::function<LevelSaveView()> levelState;
  GmHooks hooks;

  // Saves the record now: its text is made at once and written locally by the writer thread
  // (a newer save takes the place of one still waiting), and to the cloud at most every 30 s
  // unless bypassed. While saving is blocked the request is remembered and made when the block
  // clears. The GM waits for the writer when it goes, so quitting keeps the last save.
  void SaveGame(bool includeCloud, bool bypassRateLimits);
  // Returns once every save made so far is on disk (or has failed, which is logged).
  void WaitForSaves();
  // Whether the player's progress is on disk: false while the newest save could not be written.
  bool ProgressKept() const { return !fileIO_.LocalSaveUnsaved(); }
  // Before quitting: waits for the saves, tries a failed one once more, and returns whether the
  // progress is on disk (the caller tells the player when it is not).
  bool FinishSaving();
  // Seconds between tries of a save that failed, while no new save comes to try it.
  static constexpr double kSaveRetrySeconds = 5.0;
  // The player's answer to the reminders question, and every pending reminder cancelled
  // (gm_notifications.cpp).
  void SetNotifications(bool isOK);
  void CancelAllNotifications();
  void SetBlockSave(bool block);
  bool IsSaveBlocked() const { return blockSave_; }

  // Reads the local file and finishes loading (merge, migration, hooks); sets isLoaded.
  void LoadGame();
  // Finishes loading from the text of a save file.
  void LoadSaveData_Complete(const std::string& data);
  void MergeDataFromCloud();
  // Lets saves reach the cloud once the cloud copy has been read and the record in use is not
  // behind it; until then (and for the rest of the run when it is ahead) only the local file is
  // written, so no start ever overwrites a newer cloud copy.
  void OpenCloudWritesIfSafe();
  // After a successful sign-in: fetches the cloud text into OnCompletedGooglePlayLoad.
  void StartCloudLoad();
  void OnCompletedGooglePlayLoad(const std::string& s);

  void AddUndo(int num);
  void AddHints(int num);
  // Keeps the hint stock, deletes the save files and forgets the cloud text, then runs
  // hooks.onReset; the owner then replaces this GM with a new one that loads afresh.
  void ResetAllGameData();

  const std::filesystem::path& SaveDataPath() const { return dataFolder_; }
  GameServices* services() const { return services_; }
  // The frame hook: advances unscaled time, delivers the game services' answers, and while the
  // newest save is not on disk tries it again every kSaveRetrySeconds, telling the player once.
  void Tick(float unscaledDeltaTime);
  double UnscaledTime() const { return unscaledTime_; }
  SystemTime Now() const;
  FileIO& fileIO() { return fileIO_; }
  // What the last LoadGame found in the local file.
  LocalReadVerdict LastLoadVerdict() const { return lastVerdict_; }
  // Why nothing is saved in this run, when something at the save file's place can be neither
  // read nor safely replaced (a folder, an unopenable file); saves then do nothing at all.
  const std::optional<std::string>& SavingRefused() const { return savingRefused_; }
  // What the last LoadGame did with a save file it could not read: one line naming the file and
  // where its bytes were kept; nothing when there was no such file.
  const std::optional<std::string>& SetAside() const { return setAside_; }

 private:
  void FinishLoad(LocalReadResult read);
  void CaptureHoles();
  void KeepTryingToSave();
  // Logs `why` as the one line that tells the player, and turns saving off for this run.
  void RefuseSaving(std::string why);

  std::filesystem::path dataFolder_;
  GameServices* services_;
  std::function<SystemTime()> clock_;
  FileIO fileIO_;
  double unscaledTime_ = 0;
  bool blockSave_ = false;
  bool savePending_ = false;
  bool pendingIncludeCloud_ = false;
  bool pendingBypass_ = false;
  std::size_t lastTextBytes_ = 0;
  double nextSaveRetry_ = 0;          // unscaled time of the next try of a failed save
  bool toldProgressNotKept_ = false;  // the player has been told since the last save landed  // the
                                      // length of the last save's text, to make room for the next
  LocalReadVerdict lastVerdict_ = LocalReadVerdict::NoData;
  std::optional<std::string> savingRefused_;
  std::optional<std::string> setAside_;
};

}  // namespace brevant
