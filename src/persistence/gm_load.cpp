// GM loading: the local file, the version rules, the cloud merge and the end-of-load steps.
#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/music_volume.h"
#include "persistence/save_json_reader.h"
#include "persistence/save_merge.h"
#include "platform/log.h"

namespace brevant {

void GM::LoadGame() {
  const std::filesystem::path path = SaveFilePath(dataFolder_, kSaveFileName);
  if (dataFolder_.empty()) {
    RefuseSaving("GM::LoadGame - no data folder is set; the game goes on without saving");
    FinishLoad({});
    return;
  }
  const StoredSave stored = ReadStoredSave(path);
  if (stored.kind == StoredSave::Kind::Unusable) {
    // Whatever is there may be the player's progress: it is neither replaced nor moved.
    RefuseSaving("The save file " + path.string() + " cannot be read (" + stored.problem +
                 "); the game goes on without saving over it");
    FinishLoad({});
    return;
  }
  LocalReadResult read = ReadLocalRecord(stored.text);
  // The next save replaces the file, so what could not be read is kept for a later look first;
  // if it cannot be kept, it is not saved over either.
  const bool unreadable =
      stored.kind == StoredSave::Kind::Unreadable || read.verdict == LocalReadVerdict::Unreadable;
  if (unreadable) {
    if (const std::optional<std::filesystem::path> copy = SetAsideUnreadable(path))
      setAside_ = "The save file " + path.string() + " could not be read; its bytes are kept in " +
                  copy->string() + " and the game starts from a new record";
    else
      RefuseSaving(
          "The save file " + path.string() +
          " could not be read and cannot be kept aside; the game goes on without saving over it");
  }
  FinishLoad(std::move(read));
}

void GM::LoadSaveData_Complete(const std::string& data) { FinishLoad(ReadLocalRecord(data)); }

void GM::FinishLoad(LocalReadResult read) {
  lastVerdict_ = read.verdict;
  const bool discarded = read.verdict == LocalReadVerdict::StompedOld;
  if (discarded) holeLoadSuccessful = false;
  loadSuccessful = read.record.has_value();
  Log::Info(std::string("Load successful: ") + (loadSuccessful ? "True" : "False") + " ");
  saveData = read.record ? std::move(*read.record) : SaveData{};
  saveData.version = SaveData::CURRENT_SAVE_GAME_VERSION;
  if (hooks.applyLanguage) hooks.applyLanguage(saveData);
  if (!discarded) MergeDataFromCloud();
  ApplyHoleReset(saveData);
  saveData.undoes = 5;
  if (hooks.giveAchievements) hooks.giveAchievements(saveData);
  if (hooks.applyQuality) hooks.applyQuality(saveData);
  if (cachedHints > 5) {
    saveData.hints = cachedHints;
    cachedHints = -1;
  }
  if (hooks.setMusicVolume) hooks.setMusicVolume(MusicVolumeDecibels(saveData.musicVol));
  isLoaded = true;
}

void GM::MergeDataFromCloud() {
  const auto it = fileIO_.clouddata.find(kSaveFileName);
  if (it == fileIO_.clouddata.end() || it->second.empty()) return;
  SaveReadResult cloud = ReadSaveJson(it->second);
  if (!cloud.record) {
    Log::Error("Failed to deserialise Cloud SaveData...");
    Log::Error(cloud.error);
    Log::Info("Not stomping from cloud... carry on!");
    return;
  }
  const SaveData& c = *cloud.record;
  Log::Info("Hole: " + std::to_string(saveData.hole) + " " + std::to_string(c.hole) +
            ", timestamp: " + FormatDateTime(UnpackDate(saveData.timestamp)) + " " +
            FormatDateTime(UnpackDate(c.timestamp)) + " - " + std::to_string(c.version));
  if (ChooseMergedRecord(saveData, c, Now()) == MergeChoice::KeepLocal) {
    Log::Info("Not stomping from cloud... carry on!");
    return;
  }
  Log::Info("Using cloud data");
  saveData = std::move(*cloud.record);
  loadSuccessful = true;
}

void GM::StartCloudLoad() {
  attemptingGooglePlayLoad = true;
  fileIO_.FetchGooglePlayCloudData(kSaveFileName,
                                   [this](const std::string& s) { OnCompletedGooglePlayLoad(s); });
}

void GM::OnCompletedGooglePlayLoad(const std::string& s) {
  fileIO_.clouddata[kSaveFileName] = s;
  Log::Info("Completed google play load. Data length: " + std::to_string(s.size()));
  googleLoaded = true;
  // An answer after loading (a slow cloud, a sign-in from the settings) decides the cloud saves.
  if (isLoaded) OpenCloudWritesIfSafe();
}

}  // namespace brevant
