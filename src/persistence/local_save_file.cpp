// The save file's place in the data folder and the numbered copies kept of unreadable ones.
#include "persistence/local_save_file.h"

#include "platform/log.h"

namespace brevant {
namespace {

// Enough for years of damaged files; past it the file stays where it is and is not saved over.
constexpr int kMostUnreadableCopies = 100;

}  // namespace

std::filesystem::path SaveFilePath(const std::filesystem::path& folder, const std::string& name) {
  return std::filesystem::path(folder.string() + "/" + name);
}

StoredSave ReadStoredSave(const std::filesystem::path& path) {
  StoredSave stored;
  FileRead file = ReadPlainFile(path, kMaxSaveFileBytes);
  switch (file.status) {
    case FileReadStatus::Missing:
      return stored;
    case FileReadStatus::NotPlain:
    case FileReadStatus::Unopenable:
      stored.kind = StoredSave::Kind::Unusable;
      stored.problem = file.problem;
      return stored;
    case FileReadStatus::TooLarge:
      stored.kind = StoredSave::Kind::Unreadable;
      stored.problem = "the file is larger than " + std::to_string(kMaxSaveFileBytes) + " bytes";
      Log::Error("*** Adventure data did not unzip! " + stored.problem);
      return stored;
    case FileReadStatus::Read:
      break;
  }
  if (file.bytes.empty()) return stored;
  UnzipResult unzipped = UncompressBytes(file.bytes);
  LogUnzipResult(unzipped);
  if (!HoldsText(unzipped.status) || unzipped.text.empty()) {
    stored.kind = StoredSave::Kind::Unreadable;
    stored.problem = unzipped.text.empty() && HoldsText(unzipped.status)
                         ? "the archive holds no text"
                         : Describe(unzipped.status);
    return stored;
  }
  stored.kind = StoredSave::Kind::Text;
  stored.text = std::move(unzipped.text);
  stored.shortEntry = unzipped.status == UnzipStatus::ShortRead;
  return stored;
}

std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& path) {
  for (int n = 1; n <= kMostUnreadableCopies; ++n) {
    const std::filesystem::path copy =
        path.string() + kUnreadableSuffix + (n == 1 ? "" : "." + std::to_string(n));
    switch (MoveWithoutReplacing(path, copy)) {
      case MoveAsideResult::Moved:
        Log::Warning("The save file " + path.string() +
                     " could not be read; its bytes are kept in " + copy.string());
        return copy;
      case MoveAsideResult::Exists:
        continue;
      case MoveAsideResult::Failed:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace brevant
