// The file and cloud work of saving: the local save file and the cloud saved game's open, read
// and commit, with the 30-second spacing of cloud saves.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "persistence/save_archive.h"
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

  // Archives `textdata`; when the player is signed in, starts a cloud save unless one began less
  // than 30 s of unscaled time ago (and `bypassRateLimits` is off); then, if `includeLocalSave`,
  // replaces the local file. Returns false when the local file could not be written (logged;
  // the old file is left whole). `includeCloudSave` does not change what is written.
  bool SaveGameData(const std::string& fname, const std::string& textdata, bool includeLocalSave,
                    bool includeCloudSave, bool bypassRateLimits, double unscaledTime, SystemTime now);

  // Starts fetching the cloud saved game's text; `callback` gets it on a later frame. Refused
  // while another fetch is pending or when the player is not signed in.
  void FetchGooglePlayCloudData(const std::string& filename, std::function<void(const std::string&)> callback);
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
  // Answers that arrive after this object is gone (the game manager was replaced) are dropped.
  std::shared_ptr<FileIO*> self_ = std::make_shared<FileIO*>(this);
};

}  // namespace brevant
