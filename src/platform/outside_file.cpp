// The one reader of files from outside the game: a bound for each kind and a message naming the
// file for each refusal.
#include "platform/outside_file.h"

namespace brevant {
namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = 1024 * kKiB;

const char* Describe(OutsideFileKind kind) {
  switch (kind) {
    case OutsideFileKind::Preferences:
      return "a preferences file";
    case OutsideFileKind::Reminders:
      return "a reminders file";
    case OutsideFileKind::ServiceList:
      return "a game services list";
    case OutsideFileKind::ServiceSetting:
      return "a setting file";
    case OutsideFileKind::Picture:
      return "a picture";
    case OutsideFileKind::Content:
      return "a content file";
    case OutsideFileKind::ContentImage:
      return "a content image";
    case OutsideFileKind::StringTable:
      return "a string table";
    case OutsideFileKind::Font:
      return "a font";
    case OutsideFileKind::Script:
      return "a script";
    case OutsideFileKind::Frame:
      return "a frame";
  }
  return "a file";
}

}  // namespace

std::uint64_t MaxFileBytes(OutsideFileKind kind) {
  // Each bound is far above what the game writes or ships (the largest content file is under
  // 20 KiB, a string table under 8 KiB) and far below what would hurt to hold in memory.
  switch (kind) {
    case OutsideFileKind::Preferences:
    case OutsideFileKind::Reminders:
      return 256 * kKiB;
    case OutsideFileKind::ServiceList:
      return 4 * kMiB;
    case OutsideFileKind::ServiceSetting:
      return 64 * kKiB;
    case OutsideFileKind::Picture:
      return 1 * kMiB;
    case OutsideFileKind::Content:
    case OutsideFileKind::ContentImage:
    case OutsideFileKind::StringTable:
    case OutsideFileKind::Script:
      return 4 * kMiB;
    case OutsideFileKind::Font:
      // CJK fonts run to a few tens of megabytes.
      return 48 * kMiB;
    case OutsideFileKind::Frame:
      return 32 * kMiB;
  }
  return 0;
}

OutsideFile ReadOutsideFile(const std::filesystem::path& path, OutsideFileKind kind) {
  const std::uint64_t bound = MaxFileBytes(kind);
  FileRead read = ReadRegularFile(path, bound, true);
  OutsideFile file;
  file.status = read.status;
  const std::string name = path.string();
  switch (read.status) {
    case FileReadStatus::Read:
      file.bytes = std::move(read.bytes);
      break;
    case FileReadStatus::Missing:
      file.error = name + ": no such file";
      break;
    case FileReadStatus::NotPlain:
      file.error = name + ": " + read.problem + ", not a plain file; not read";
      break;
    case FileReadStatus::Unopenable:
      file.error = name + ": cannot be read (" + read.problem + ")";
      break;
    case FileReadStatus::TooLarge:
      file.error = name + ": larger than the " + std::to_string(bound) + " bytes " +
                   Describe(kind) + " may have; not read";
      break;
  }
  return file;
}

}  // namespace brevant
