// The save file in the data folder: its path, its size bound, and where an unreadable one is kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "persistence/save_archive.h"
#include "platform/local/atomic_file.h"

namespace brevant {

inline constexpr const char* kSaveFileName = "SaveGame.Data";
inline constexpr const char* kLegacyHoleFileName = "HoleData.Data";
// Where a save file that could not be read is kept: "<name>.unreadable", then ".unreadable.2"…
inline constexpr const char* kUnreadableSuffix = ".unreadable";
// The largest save file read; a real one is a few tens of kilobytes.
inline constexpr std::uint64_t kMaxSaveFileBytes = 8ull * 1024 * 1024;

// "{folder}/{name}".
std::filesystem::path SaveFilePath(const std::filesystem::path& folder, const std::string& name);

// What is at the save file's place, read as the loader reads it (the `save` tool says the same).
struct StoredSave {
  enum class Kind {
    Nothing,     // no file, or an empty one
    Text,        // an archive whose text is in `text`
    Unreadable,  // a file whose bytes hold no text: kept aside, then saved over
    Unusable,    // something that can be neither read nor safely replaced: a folder, a device, a
                 // link, a file that cannot be opened
  };
  Kind kind = Kind::Nothing;
  std::string text;
  std::string problem;      // for Unreadable and Unusable: why, in a few words
  bool shortEntry = false;  // Text from an entry shorter than it claims (it passes its checksum)
};

// Reads the save file at `path`: a plain file of at most kMaxSaveFileBytes, unzipped. The
// archive's failures are logged as the loader logs them.
StoredSave ReadStoredSave(const std::filesystem::path& path);

// Moves an unreadable save file out of the way, under the first free name of
// "<path>.unreadable", "<path>.unreadable.2", …, so no earlier copy is replaced. Returns the name
// it now has, or nothing when it could not be moved (it is then still at `path`).
std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& path);

}  // namespace brevant
