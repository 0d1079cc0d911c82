// Bounded whole-file reads and crash-safe replacement of a file (POSIX calls for the checks,
// the unique temporary name and the flushes).
#include "platform/local/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/log.h"

namespace brevant {
namespace {

constexpr const char* kTemporaryMark = ".tmp-";

std::atomic<FileSyncCall> fileSync{::fsync};
constexpr std::size_t kTemporaryRandomChars = 6;  // the XXXXXX of mkostemp

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, reporting the result (a deferred write error can surface here).
  bool Close() {
    // Cleared before the close so the destructor does not close the same number again; by then it
    // could belong to another file.
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads errno, so call it straight after the failed step, before an unlink can overwrite the
// value.
void Fail(const std::filesystem::path& path, const char* step) {
  Log::Error("Could not write " + path.string() + " (" + step + "): " + std::strerror(errno));
}

// What a non-plain file is, for messages.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a link";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

FileRead Problem(FileReadStatus status, std::string problem) {
  FileRead r;
  r.status = status;
  r.problem = std::move(problem);
  return r;
}

bool IsTemporaryName(const std::string& name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  // For "save.dat.tmp-AbC123" the mark is at 8, and 8 + 5 + 6 is the length, 19. A name that
  // starts with the mark has no target name before it and does not match.
  return mark != std::string::npos && mark > 0 &&
         name.size() == mark + std::strlen(kTemporaryMark) + kTemporaryRandomChars;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                         bool followLinks) {
  struct stat st {};
  if ((followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st)) != 0)
    return errno == ENOENT ? Problem(FileReadStatus::Missing, {})
                           : Problem(FileReadStatus::Unopenable, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Problem(FileReadStatus::NotPlain, KindOf(st.st_mode));
  if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
    return Problem(FileReadStatus::TooLarge, {});
  // Non-blocking, so that a pipe swapped in since the check cannot hang the open.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
  FileDescriptor fd(::open(path.c_str(), flags));
  if (fd.get() < 0) {
    if (errno == ENOENT) return Problem(FileReadStatus::Missing, {});
    if (errno == ELOOP) return Problem(FileReadStatus::NotPlain, "a link");
    return Problem(FileReadStatus::Unopenable, std::strerror(errno));
  }
  if (::fstat(fd.get(), &st) != 0) return Problem(FileReadStatus::Unopenable, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Problem(FileReadStatus::NotPlain, KindOf(st.st_mode));
  FileRead r;
  r.status = FileReadStatus::Read;
  // The size may change while reading: read to the end, but never past the bound.
  r.bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t got = 0;
  while (true) {
    if (got == r.bytes.size()) {
      if (got > maxBytes) return Problem(FileReadStatus::TooLarge, {});
      r.bytes.resize(std::min<std::uint64_t>(maxBytes + 1, got * 2 + 4096));
    }
    const ssize_t n = ::read(fd.get(), r.bytes.data() + got, r.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Problem(FileReadStatus::Unopenable, std::strerror(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxBytes) return Problem(FileReadStatus::TooLarge, {});
  r.bytes.resize(got);
  return r;
}

void SetFileSyncForTesting(FileSyncCall sync) { fileSync = sync ? sync : ::fsync; }

FileRead ReadPlainFile(const std::filesystem::path& path, std::uint64_t maxBytes) {
  return ReadRegularFile(path, maxBytes, false);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::uint64_t maxBytes) {
  FileRead r = ReadRegularFile(path, maxBytes, true);
  if (r.status != FileReadStatus::Read) return std::nullopt;
  return std::move(r.bytes);
}

int OpenPlainFileForWriting(const std::filesystem::path& path, bool append, std::string* problem) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK |
                    (append ? O_APPEND : O_TRUNC);
  // A pipe or device is found before it could be truncated or waited on.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (problem) *problem = std::string("it is ") + KindOf(st.st_mode) + ", not a plain file";
    return -1;
  }
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    if (problem)
      *problem = errno == ELOOP ? "it is a link, not a plain file" : std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (problem) *problem = "it is not a plain file";
    return -1;
  }
  // Writes block as usual from here: the file is a plain one.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool IsPlainFileOrAbsent(const std::filesystem::path& path, std::string* problem) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return true;
    if (problem) *problem = std::strerror(errno);
    return false;
  }
  if (S_ISREG(st.st_mode)) return true;
  if (problem) *problem = std::string("it is ") + KindOf(st.st_mode) + ", not a plain file";
  return false;
}

bool WriteFileAtomically(const std::filesystem::path& path,
                         const std::vector<std::uint8_t>& bytes) {
  std::string problem;
  if (!IsPlainFileOrAbsent(path, &problem)) {
    Log::Error("Could not write " + path.string() + ": " + problem);
    return false;
  }
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  std::string temporary = path.string() + kTemporaryMark + std::string(kTemporaryRandomChars, 'X');
  {
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) {
      Fail(temporary, "open");
      return false;
    }
    if (::fchmod(fd.get(), mode) != 0 || !WriteAll(fd.get(), bytes) ||
        fileSync.load()(fd.get()) != 0 || !fd.Close()) {
      Fail(temporary, "write");
      ::unlink(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    Fail(path, "rename");
    ::unlink(temporary.c_str());
    return false;
  }
  // Flush the folder too, so the rename itself survives a power cut.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) fileSync.load()(dir.get());
  return true;
}

MoveAsideResult MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
#if defined(__EMSCRIPTEN__)
  // The browser's file system has neither the no-replace rename nor hard links, and nothing else
  // runs in it while this does: a look before the rename is enough.
  std::error_code ec;
  if (std::filesystem::exists(to, ec)) return MoveAsideResult::Exists;
  return std::rename(from.c_str(), to.c_str()) == 0 ? MoveAsideResult::Moved
                                                    : MoveAsideResult::Failed;
#else
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return MoveAsideResult::Moved;
  if (errno == EEXIST) return MoveAsideResult::Exists;
  if (errno != EINVAL && errno != ENOSYS) return MoveAsideResult::Failed;
  // A file system without the no-replace rename: a hard link refuses a taken name the same way.
  if (::link(from.c_str(), to.c_str()) != 0)
    return errno == EEXIST ? MoveAsideResult::Exists : MoveAsideResult::Failed;
  ::unlink(from.c_str());
  return MoveAsideResult::Moved;
#endif
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    std::error_code entryError;
    if (!IsTemporaryName(entry.path().filename().string()) || !entry.is_regular_file(entryError))
      continue;
    if (std::filesystem::remove(entry.path(), entryError))
      Log::Info("Removed " + entry.path().string() + ", left by a write that did not finish");
  }
}

}  // namespace brevant
