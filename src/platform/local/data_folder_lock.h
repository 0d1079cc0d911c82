// One game per data folder: an advisory lock on the folder itself (and on the lock file in it,
// which older games lock), held for the game's life.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brevant {

class DataFolderLock {
 public:
  // The lock file's name in the data folder.
  static constexpr const char* kFileName = "brevant.lock";

  enum class Outcome {
    Taken,        // this process has the folder
    InUse,        // another game has it
    NotAFolder,   // the path is a file, or a folder cannot be made there: nothing can be saved
    Unavailable,  // the system takes no lock there (some network file systems); saves may work
  };
  struct Attempt;

  // Takes the folder (creating it when missing) for this process. Once taken, the temporary files
  // a killed writer left in the folder are removed: no one else writes there. Whatever stands at
  // the lock file's name (a folder, a link) the folder's own lock is still taken.
  static Attempt Acquire(const std::filesystem::path& folder);
  // Takes an existing folder that a tool writes a save into, so that it never replaces the save
  // of a game that is running there. Makes nothing in the folder and removes nothing.
  static Attempt AcquireForTool(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  DataFolderLock(int folderFd, int fileFd) : folderFd_(folderFd), fileFd_(fileFd) {}
  static Attempt Take(const std::filesystem::path& folder, bool forGame);
  void Release();
  int folderFd_ = -1;
  int fileFd_ = -1;
};

struct DataFolderLock::Attempt {
  Outcome outcome = Outcome::Unavailable;
  std::optional<DataFolderLock> lock;  // set when Taken
  std::string message;                 // one line naming the folder, unless Taken
};

}  // namespace brevant
