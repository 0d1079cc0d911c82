// The rules applied to a save text read back: version check and the one-time hole reset.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "persistence/save_data.h"

namespace brevant {

enum class LocalReadVerdict {
  NoData,      // no file, or a file whose text is empty
  Unreadable,  // the text is not a save record
  StompedOld,  // a record of version 18 or lower, discarded
  Read,        // a record to use
};

struct LocalReadResult {
  LocalReadVerdict verdict = LocalReadVerdict::NoData;
  std::optional<SaveData> record;  // set only for Read
  std::string error;               // for Unreadable: what the reader found wrong
};

// Reads the text of the local file and applies the version rule, logging as the loader does.
LocalReadResult ReadLocalRecord(std::string_view text);

// The one-time migration: when holeReset is 1 or less, the current hole's moves, completion and
// record and the daily's moves and completion are cleared. Always leaves holeReset at 2.
// Returns true when the reset ran.
bool ApplyHoleReset(SaveData& data);

}  // namespace brevant
