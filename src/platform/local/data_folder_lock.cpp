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
  Attempt attempt;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    attempt.message =
        "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
    return attempt;
  }
  DataFolderLock lock(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool inUse = errno == EWOULDBLOCK;
    attempt.outcome = inUse ? Outcome::InUse : Outcome::Unavailable;
    attempt.message =
        inUse ? "another game is already using the data folder " + folder.string()
              : "cannot lock the data folder " + folder.string() + ": " + std::strerror(errno);
    return attempt;
  }
  RemoveStaleTemporaries(folder);
  attempt.outcome = Outcome::Taken;
  attempt.lock = std::move(lock);
  return attempt;
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace brevant
