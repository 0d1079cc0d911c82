// The file and cloud work of saving: the local save file and the cloud saved game's open, read
// and commit, with the 30-second spacing of cloud saves.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "persistence/save_archive.h"
#include "persistence/save_writer.h"
#include "platform/game_services.h"

namespace brevant {

class FileIO {
 public:
  static constexpr double GOOGLE_PLAY_SAVE_GAME_LIMIT = 30.0;
  static constexpr const char* kCloudDescription = "Brevant Save Data";

  // `services` may be null (no game services at all); it must outlive this object.
  FileIO(std::filesystem::path dataFolder, GameServices* services);
  FileIO(const FileIO&) = delete;
  FileIO& operator=(const FileIO&) = delete;

  void Initialise();
  void ClearCloudData() { Initialise(); }

  // When the player is signed in, starts a cloud save unless one began less than 30 s of
  // unscaled time ago (and `bypassRateLimits` is off); then, if `includeLocalSave`, hands the text
  // to the writer thread, which archives it and replaces the local file `fname` (a failure there
  // is logged and leaves the old file whole). `includeCloudSave` does not change what is written.
  void SaveGameData(const std::string& fname, std::string textdata, bool includeLocalSave,
                    bool includeCloudSave, bool bypassRateLimits, double unscaledTime,
                    SystemTime now);
  // Returns once the local saves handed over are on disk (or have failed).
  void WaitForLocalSaves();
  // Forgets a local save that has not begun and waits for the one being written.
  void DiscardLocalSaves();
  // True while the newest local save is not on disk (see SaveWriter::Unsaved).
  bool LocalSaveUnsaved() const { return writer_ && writer_->Unsaved(); }
  // Writes the newest local save again when it failed.
  void RetryLocalSave() {
    if (writer_) writer_->Retry();
  }
  // The writer's tallies, for tests and benchmarks.
  SaveWriter::Counts LocalSaveCounts() const;

  // Starts fetching the cloud saved game's text; `callback` gets it on a later frame. Refused
  // while another fetch is pending or when the player is not signed in.
  void FetchGooglePlayCloudData(const std::string& filename,
                                std::function<void(const std::string&)> callback);
  bool LoadPending() const { return static_cast<bool>(cachedGooglePlayLoadCallback); }

  const std::filesystem::path& DataFolder() const { return dataFolder_; }

  // While false, saves write only the local file even when the player is signed in; the game
  // manager's start-up closes it until the cloud copy has been read and merged.
  bool cloudWritesAllowed = true;
  std::map<std::string, std::string> clouddata;
  double lastGoogleCloudSave = 0;
  Bytes cachedGooglePlaySaveBytes;
  std::function<void(const std::string&)> cachedGooglePlayLoadCallback;

 private:
  void OnOpenedForSave(SavedGameRequestStatus status, const SavedGameMetadata& game);
  void OnOpenedForLoad(SavedGameRequestStatus status, const SavedGameMetadata& game);
  void OnReadForLoad(SavedGameRequestStatus status, const Bytes& bytes);

  std::filesystem::path dataFolder_;
  GameServices* services_;
  // Made with the first local save; the file it writes is named then.
  std::unique_ptr<SaveWriter> writer_;
  // Answers that arrive after this object is gone (the game manager was replaced) are dropped.
  std::shared_ptr<FileIO*> self_ = std::make_shared<FileIO*>(this);
};

}  // namespace brevant
