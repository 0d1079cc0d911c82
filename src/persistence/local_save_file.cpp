// The save file's place in the data folder and the copy kept of an unreadable one.
#include "persistence/local_save_file.h"

#include "platform/log.h"

namespace brevant {

std::filesystem::path SaveFilePath(const std::filesystem::path& folder, const std::string& name) {
  return std::filesystem::path(folder.string() + "/" + name);
}

bool KeepUnreadableCopy(const std::filesystem::path& path, const Bytes& bytes) {
  const std::filesystem::path copy = path.string() + kUnreadableSuffix;
  if (!WriteFileAtomically(copy, bytes)) return false;
  Log::Warning("The save file " + path.string() + " could not be read; its bytes are kept in " + copy.string());
  return true;
}

}  // namespace brevant
