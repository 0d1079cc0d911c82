// GM saving: the record's hole fields from the built holes, the timestamp, and the write.
#include <utility>

#include "persistence/gm.h"
#include "persistence/local_save_file.h"
#include "persistence/save_json_writer.h"
#include "platform/log.h"

namespace brevant {

GM::GM(GmOptions options)
    : dataFolder_(std::move(options.dataFolder)),
      services_(options.services),
      clock_(std::move(options.clock)),
      fileIO_(dataFolder_, services_) {
  platform = std::move(options.platform);
  inst = this;
}

GM::~GM() {
  if (inst == this) inst = nullptr;
}

SystemTime GM::Now() const { return clock_ ? clock_() : std::chrono::system_clock::now(); }

void GM::Tick(float unscaledDeltaTime) {
  unscaledTime_ += static_cast<double>(unscaledDeltaTime);
  if (services_ != nullptr) services_->Pump();
  KeepTryingToSave();
}

void GM::KeepTryingToSave() {
  if (ProgressKept()) {
    if (toldProgressNotKept_) Log::Info("GM - the save is on disk again");
    toldProgressNotKept_ = false;
    return;
  }
  if (!toldProgressNotKept_) {
    toldProgressNotKept_ = true;
    nextSaveRetry_ = unscaledTime_ + kSaveRetrySeconds;
    Log::Warning(
        "GM - progress is not being kept: the save file cannot be written; it is tried "
        "again every few seconds and with every move");
    ShowAlert("SAVE_NOT_KEPT", "SAVE_NOT_KEPT_TITLE");
  }
  if (unscaledTime_ >= nextSaveRetry_) {
    nextSaveRetry_ = unscaledTime_ + kSaveRetrySeconds;
    fileIO_.RetryLocalSave();
  }
}

bool GM::FinishSaving() {
  fileIO_.WaitForLocalSaves();
  if (ProgressKept()) return true;
  fileIO_.RetryLocalSave();
  fileIO_.WaitForLocalSaves();
  return ProgressKept();
}

void GM::SetBlockSave(bool block) {
  blockSave_ = block;
  if (!block && savePending_) {
    savePending_ = false;
    SaveGame(std::exchange(pendingIncludeCloud_, false), std::exchange(pendingBypass_, false));
  }
}

void GM::CaptureHoles() {
  if (!levelState) return;
  const LevelSaveView level = levelState();
  const std::optional<LeanHoleData> loadedDaily = saveData.dailyHoleData;
  saveData.holesComplete.Clear();
  saveData.bonusesAwarded.Clear();
  saveData.bonusTileCollected.Clear();
  saveData.campaignHoleData.clear();
  saveData.dailyHoleData.reset();
  for (const HoleSaveView& hole : level.campaignHoles) {
    saveData.holesComplete[hole.hole] = hole.complete;
    saveData.bonusesAwarded[hole.hole] = hole.holeBonusesAwarded;
    saveData.bonusTileCollected[hole.hole] = hole.hasNoBonusTiles;
    saveData.campaignHoleData.emplace_back(&hole);
  }
  if (level.dailyHole) saveData.dailyHoleData = LeanHoleData(&*level.dailyHole);
  // Until the daily hole is rebuilt after loading, the loaded record of it stays.
  else saveData.dailyHoleData = loadedDaily.value_or(LeanHoleData{});
}

void GM::RefuseSaving(std::string why) {
  Log::Error(why);
  savingRefused_ = std::move(why);
}

void GM::SaveGame(bool includeCloud, bool bypassRateLimits) {
  // Not to the cloud either: a fresh record there could later win over the player's real one.
  if (savingRefused_) return;
  if (blockSave_) {
    savePending_ = true;
    pendingIncludeCloud_ = pendingIncludeCloud_ || includeCloud;
    pendingBypass_ = pendingBypass_ || bypassRateLimits;
    return;
  }
  const SystemTime now = Now();
  saveData.timestamp = PackLocalTime(now);
  CaptureHoles();
  // The text is made here, from the record as it is now; archiving and writing it is the writer
  // thread's work.
  std::string text = WriteSaveJson(saveData, lastTextBytes_ + lastTextBytes_ / 8);
  lastTextBytes_ = text.size();
  fileIO_.SaveGameData(kSaveFileName, std::move(text), true, false, bypassRateLimits, unscaledTime_,
                       now);
}

void GM::WaitForSaves() { fileIO_.WaitForLocalSaves(); }

void GM::AddUndo(int num) {
  saveData.undoes += num;
  SaveGame(false, false);
}

void GM::AddHints(int num) {
  saveData.hints += num;
  SaveGame(true, false);
}

}  // namespace brevant
