// Reads save JSON of any spacing onto a default record: unknown keys dropped, absent keys
// defaulted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_data.h"

namespace brevant {

struct SaveReadResult {
  std::optional<SaveData> record;  // set when the text was read; OnDeserialized has run
  std::string error;               // why it was not
};

// The limits of a save text: a record is five containers deep and, with a thousand moves, holds
// a few thousand values; a text past them is refused before it is built.
inline constexpr int kSaveJsonMaxDepth = 16;
inline constexpr std::size_t kSaveJsonMaxValues = 250'000;
// A record read is held to these, as written again: the pretty text puts each value on a line of
// its own, so a record within them, plus the holes a save adds, stays within the text limits.
inline constexpr std::size_t kMaxRecordTextBytes = 8u * 1024 * 1024;
inline constexpr std::size_t kMaxRecordLines = 200'000;

// Reads a record, refusing text that is not JSON, not a record, or past the limits above; the
// numbers of a record read are held to their ranges (save_data_ranges.h).
SaveReadResult ReadSaveJson(std::string_view text);

}  // namespace brevant
