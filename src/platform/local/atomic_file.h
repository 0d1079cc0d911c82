// Whole-file reads and crash-safe whole-file replacement (temporary file, flush, rename).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace brevant {

// The file's bytes, or nothing when it does not exist or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` so that a crash at any point leaves either the old file or the new
// one: the bytes go to "<path>.tmp" in the same folder, are flushed to disk, and the temporary
// file is renamed over `path`. Returns false (and logs why) on failure; the old file is untouched.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace brevant
