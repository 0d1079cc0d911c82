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

std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& path) {
  for (int n = 1; n <= kMostUnreadableCopies; ++n) {
    const std::filesystem::path copy = path.string() + kUnreadableSuffix + (n == 1 ? "" : "." + std::to_string(n));
    switch (MoveWithoutReplacing(path, copy)) {
      case MoveAsideResult::Moved:
        Log::Warning("The save file " + path.string() + " could not be read; its bytes are kept in " + copy.string());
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
