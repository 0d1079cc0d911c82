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

// Moves an unreadable save file out of the way, under the first free name of
// "<path>.unreadable", "<path>.unreadable.2", …, so no earlier copy is replaced. Returns the name
// it now has, or nothing when it could not be moved (it is then still at `path`).
std::optional<std::filesystem::path> SetAsideUnreadable(const std::filesystem::path& path);

}  // namespace brevant
