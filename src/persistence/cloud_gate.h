// Whether saves may reach the cloud: only once the cloud copy has been read and the record in use
// is not behind it, so that no device overwrites progress it has not merged.
#pragma once

#include <optional>
#include <string>

#include "persistence/save_data.h"

namespace brevant {

enum class CloudCopyStanding {
  NotRead,     // no answer from the cloud yet
  Absent,      // the cloud holds no saved game
  Unreadable,  // what the cloud holds cannot be read as a record
  NotAhead,    // the record in use is as far on as the cloud copy, or further
  Ahead,       // the cloud copy would win a merge: it must not be overwritten
};
const char* StandingName(CloudCopyStanding s);

// How the cloud copy (its text as fetched, nothing when not fetched) stands against `inUse`.
CloudCopyStanding JudgeCloudCopy(const SaveData& inUse, SystemTime now,
                                 const std::optional<std::string>& cloudText);
inline bool CloudWritesSafe(CloudCopyStanding s) {
  return s != CloudCopyStanding::NotRead && s != CloudCopyStanding::Ahead;
}

}  // namespace brevant
