// The save file on disk: read whole, written atomically (temporary file, flush, rename).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "persistence/save_archive.h"

namespace brevant {

inline constexpr const char* kSaveFileName = "SaveGame.Data";
inline constexpr const char* kLegacyHoleFileName = "HoleData.Data";
// Where the bytes of a save file that could not be read are kept before a save replaces them.
inline constexpr const char* kUnreadableSuffix = ".unreadable";
inline constexpr const char* kTemporarySuffix = ".tmp";

// "{folder}/{name}".
std::filesystem::path SaveFilePath(const std::filesystem::path& folder, const std::string& name);

// The file's bytes, or nothing when it does not exist or cannot be opened.
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a crash at any point leaves either the old file or the new
// one: the bytes go to "<path>.tmp" in the same folder, are flushed to disk, and the temporary
// file is renamed over `path`. Returns false (and logs why) on failure; the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const Bytes& bytes);

// Copies the bytes of an unreadable save file to "<path>.unreadable" (replacing an older copy).
bool KeepUnreadableCopy(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace brevant
