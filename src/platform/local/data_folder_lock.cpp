// The data-folder lock through flock(2): released by the system when the process ends, however.
#include "platform/local/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/local/atomic_file.h"

namespace brevant {

DataFolderLock::Attempt DataFolderLock::Acquire(const std::filesystem::path& folder) {
  return Take(folder, true);
}

DataFolderLock::Attempt DataFolderLock::AcquireForTool(const std::filesystem::path& folder) {
  return Take(folder, false);
}

DataFolderLock::Attempt DataFolderLock::Take(const std::filesystem::path& folder, bool forGame) {
  Attempt attempt;
  std::error_code ec;
  if (forGame) std::filesystem::create_directories(folder, ec);
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    const int why = errno;
    attempt.outcome = Outcome::NotAFolder;
    attempt.message = "the data folder " + folder.string() + " cannot be used: " +
                      (why == ENOTDIR ? std::string("it is not a folder") : std::strerror(why));
    return attempt;
  }
  // The lock file as well, when it can be had: a game of an earlier version locks only that.
  const int fileFd =
      forGame
          ? ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644)
          : ::open((folder / kFileName).c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  DataFolderLock lock(folderFd, fileFd);
  for (const int fd : {folderFd, fileFd}) {
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0) continue;
    const bool inUse = errno == EWOULDBLOCK;
    if (!inUse && fd == fileFd) continue;  // the folder's own lock is held: that is enough
    attempt.outcome = inUse ? Outcome::InUse : Outcome::Unavailable;
    attempt.message =
        inUse ? "another game is already using the data folder " + folder.string()
              : "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
    return attempt;
  }
  if (forGame) RemoveStaleTemporaries(folder);
  attempt.outcome = Outcome::Taken;
  attempt.lock = std::move(lock);
  return attempt;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : folderFd_(std::exchange(other.folderFd_, -1)), fileFd_(std::exchange(other.fileFd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    folderFd_ = std::exchange(other.folderFd_, -1);
    fileFd_ = std::exchange(other.fileFd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
  for (int* fd : {&folderFd_, &fileFd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

}  // namespace brevant
