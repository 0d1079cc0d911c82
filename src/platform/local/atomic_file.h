// Bounded whole-file reads and crash-safe whole-file replacement (unique temporary file, flush,
// rename), refusing anything at the path that is not a plain file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevant {

enum class FileReadStatus {
  Read,        // the bytes are the whole file
  Missing,     // nothing at the path
  NotPlain,    // a folder, link, device, pipe or socket: not read
  Unopenable,  // a plain file that cannot be opened or read (permissions, I/O error)
  TooLarge,    // longer than the bound: not read
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Missing;
  std::vector<std::uint8_t> bytes;
  std::string problem;  // for NotPlain and Unopenable: what stands in the way, in a few words
};

// The largest file ReadWholeFile takes in.
inline constexpr std::uint64_t kMaxWholeFileBytes = 256ull * 1024 * 1024;

// Reads the plain file at `path` without following a link and without opening anything else
// (a pipe would block, a device may never end), taking in at most `maxBytes`.
FileRead ReadPlainFile(const std::filesystem::path& path, std::uint64_t maxBytes);
// The same, through links when `followLinks`: a link to a plain file is read, a link to anything
// else is refused as what it points at.
FileRead ReadRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes,
                         bool followLinks);

// The bytes of the regular file at `path` (through links), or nothing when it is missing, not a
// regular file, unreadable or longer than `maxBytes`.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::uint64_t maxBytes = kMaxWholeFileBytes);

// Replaces `path` with `bytes` so that a crash at any point leaves either the old file or the new
// one, and so that writers in several processes never meet in one temporary file: the bytes go to
// a temporary file of a unique name in the same folder ("<name>.tmp-XXXXXX"), are flushed to disk,
// and the file is renamed over `path`. A new file gets mode 0644; a replaced one keeps its mode.
// Refuses (and logs why) when something other than a plain file is at `path`, so a folder,
// device, pipe or link is never replaced. Returns false on failure; the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The call WriteFileAtomically flushes with, the temporary file's and then the folder's (fsync
// unless a test has put in one of its own to see what is flushed, and when); null puts fsync back.
using FileSyncCall = int (*)(int fd);
void SetFileSyncForTesting(FileSyncCall sync);

// Opens the plain file at `path` for writing (appending, or from empty), creating it when absent;
// -1 (with `problem` saying why) when anything else is there: a link is not followed and a pipe
// or device is not waited on, so nothing can be written through a link or block the caller.
int OpenPlainFileForWriting(const std::filesystem::path& path, bool append, std::string* problem);

// True when nothing, or a plain file, is at `path` (a link counts as something else).
bool IsPlainFileOrAbsent(const std::filesystem::path& path, std::string* problem = nullptr);

// Moves the plain file `from` to `to` only if nothing is at `to` yet. Exists when `to` is taken.
enum class MoveAsideResult { Moved, Exists, Failed };
MoveAsideResult MoveWithoutReplacing(const std::filesystem::path& from,
                                     const std::filesystem::path& to);

// Removes the temporary files WriteFileAtomically leaves when a writer dies mid-write, for every
// file in `folder`. Only safe while no other process writes there (the data-folder lock).
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace brevant
