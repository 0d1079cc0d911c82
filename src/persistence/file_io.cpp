// Local save file writes and the cloud saved game's open, read and commit.
#include "persistence/file_io.h"

#include <cstdio>

#include "persistence/local_save_file.h"
#include "platform/log.h"

namespace brevant {
namespace {

// Wraps a member callback so that it does nothing once the FileIO is gone.
template <class... Args>
auto Guarded(const std::shared_ptr<FileIO*>& self, void (FileIO::*member)(Args...)) {
  // The weak pointer keeps a pending callback from touching a FileIO that is gone. Locking it
  // holds the handle, not the FileIO itself, so the object must be destroyed on the thread that
  // runs the callbacks.
  return [weak = std::weak_ptr<FileIO*>(self), member](std::decay_t<Args>... args) {
    if (auto alive = weak.lock()) ((**alive).*member)(args...);
  };
}

}  // namespace

FileIO::FileIO(std::filesystem::path dataFolder, GameServices* services)
    : dataFolder_(std::move(dataFolder)), services_(services) {
  Initialise();
}

// Both entries go back to empty text, dropping whatever was fetched before.
void FileIO::Initialise() {
  clouddata.clear();
  clouddata["SaveData.Data"] = "";
  clouddata["HoleData.Data"] = "";
}

void FileIO::SaveGameData(const std::string& fname, std::string textdata, bool includeLocalSave,
                          bool, bool bypassRateLimits, double unscaledTime, SystemTime now) {
  if (services_ != nullptr && services_->IsAuthenticated() && cloudWritesAllowed) {
    if (bypassRateLimits || unscaledTime > lastGoogleCloudSave + GOOGLE_PLAY_SAVE_GAME_LIMIT) {
      Log::Info("Saving google play");
      lastGoogleCloudSave = unscaledTime;
      // With a local save, the bytes are those the writer has archived by the time the open
      // answers.
      if (!includeLocalSave) cachedGooglePlaySaveBytes = CompressString(textdata, now);
      services_->SavedGame().OpenWithAutomaticConflictResolution(
          fname, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
          Guarded(self_, &FileIO::OnOpenedForSave));
    } else {
      char line[96];
      std::snprintf(line, sizeof line, "Skipping google play, last save was only %gs ago!",
                    unscaledTime - lastGoogleCloudSave);
      Log::Info(line);
    }
  }
  if (!includeLocalSave) return;
  if (!writer_) writer_ = std::make_unique<SaveWriter>(SaveFilePath(dataFolder_, fname));
  writer_->Submit(std::move(textdata), now);
}

void FileIO::WaitForLocalSaves() {
  if (writer_) writer_->Wait();
}

void FileIO::DiscardLocalSaves() {
  if (writer_) writer_->Discard();
}

SaveWriter::Counts FileIO::LocalSaveCounts() const {
  return writer_ ? writer_->counts() : SaveWriter::Counts{};
}

void FileIO::OnOpenedForSave(SavedGameRequestStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameRequestStatus::Success || services_ == nullptr) return;
  if (writer_) {
    // Usually long done: the open answers frames after the save was handed over.
    writer_->Wait();
    cachedGooglePlaySaveBytes = writer_->LatestArchive();
  }
  if (cachedGooglePlaySaveBytes.empty()) {
    Log::Error("FileIO - no archive of the save was built; nothing is committed to the cloud");
    return;
  }
  SavedGameMetadataUpdate update;
  update.description = kCloudDescription;
  // Whatever is cached now is committed: a save that started meanwhile wins.
  services_->SavedGame().CommitUpdate(
      game, update, cachedGooglePlaySaveBytes,
      [](SavedGameRequestStatus done, const SavedGameMetadata&) {
        Log::Info(std::string("Save data committed to Google Play: ") + StatusName(done));
      });
  Log::Info("Saving data to google play");
}

void FileIO::FetchGooglePlayCloudData(const std::string& filename,
                                      std::function<void(const std::string&)> callback) {
  if (cachedGooglePlayLoadCallback) {
    Log::Error("A load callback was already in progress! Ignoring load request.");
    return;
  }
  if (services_ == nullptr || !services_->IsAuthenticated()) {
    Log::Info("Cannot load from google play, not authenticated");
    return;
  }
  Log::Info("Loading data from google play");
  cachedGooglePlayLoadCallback = std::move(callback);
  services_->SavedGame().OpenWithAutomaticConflictResolution(
      filename, DataSource::ReadCacheOrNetwork, ConflictResolutionStrategy::UseLongestPlaytime,
      Guarded(self_, &FileIO::OnOpenedForLoad));
}

void FileIO::OnOpenedForLoad(SavedGameRequestStatus status, const SavedGameMetadata& game) {
  if (status != SavedGameRequestStatus::Success || services_ == nullptr) {
    // A failed load ends here, so that a later load may start.
    Log::Warning(std::string("Cloud load failed to open the saved game: ") + StatusName(status));
    cachedGooglePlayLoadCallback = nullptr;
    return;
  }
  // The busy flag stays set during the read, and OnReadForLoad clears it.
  services_->SavedGame().ReadBinaryData(game, Guarded(self_, &FileIO::OnReadForLoad));
}

void FileIO::OnReadForLoad(SavedGameRequestStatus status, const Bytes& bytes) {
  auto callback = std::move(cachedGooglePlayLoadCallback);
  // A moved-from std::function has an unspecified value, so it is set to null explicitly. Doing
  // this before the callback runs lets the callback start another load.
  cachedGooglePlayLoadCallback = nullptr;
  if (status != SavedGameRequestStatus::Success) {
    Log::Warning(std::string("Cloud load failed to read the saved game: ") + StatusName(status));
    return;
  }
  const std::string text = UncompressString(bytes);
  if (callback) callback(text);
}

}  // namespace brevant
