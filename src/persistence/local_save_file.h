// The save file in the data folder: its path, and the copy kept when it cannot be read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/save_archive.h"
#include "platform/local/atomic_file.h"

namespace brevant {

inline constexpr const char* kSaveFileName = "SaveGame.Data";
inline constexpr const char* kLegacyHoleFileName = "HoleData.Data";
// Where the bytes of a save file that could not be read are kept before a save replaces them.
inline constexpr const char* kUnreadableSuffix = ".unreadable";
inline constexpr const char* kTemporarySuffix = ".tmp";

// "{folder}/{name}".
std::filesystem::path SaveFilePath(const std::filesystem::path& folder, const std::string& name);

// Copies the bytes of an unreadable save file to "<path>.unreadable" (replacing an older copy).
bool KeepUnreadableCopy(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace brevant
