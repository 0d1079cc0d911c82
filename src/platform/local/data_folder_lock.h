// One game per data folder: an advisory lock on a file in the folder, held for the game's life.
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
    Unavailable,  // no lock can be taken there (a read-only folder, say); nor can saves be made
  };
  struct Attempt;

  // Takes the folder (creating it when missing) for this process. Once taken, the temporary files
  // a killed writer left in the folder are removed: no one else writes there.
  static Attempt Acquire(const std::filesystem::path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

struct DataFolderLock::Attempt {
  Outcome outcome = Outcome::Unavailable;
  std::optional<DataFolderLock> lock;  // set when Taken
  std::string message;                 // one line naming the folder, unless Taken
};

}  // namespace brevant
