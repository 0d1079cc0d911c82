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

  // Takes the folder (creating it when missing) for this process. Null, with `error` set to one
  // line naming the folder, when another game holds it or the lock cannot be taken. Once taken,
  // the temporary files a killed writer left in the folder are removed: no one else writes there.
  static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace brevant
