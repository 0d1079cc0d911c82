// Version rule and hole-reset migration for a record read from the local file.
#include "persistence/save_load_rules.h"

#include <algorithm>

#include "persistence/save_json_reader.h"
#include "platform/log.h"

namespace brevant {

// Judges the text of a local save and migrates a record in place. ReadLocalRecord returns early
// with a verdict for empty, unreadable or old text, and only the last path hands over a record.
// ApplyHoleReset is a separate step that this function does not call.
LocalReadResult ReadLocalRecord(std::string_view text) {
  LocalReadResult result;
  if (text.empty()) return result;
  SaveReadResult read = ReadSaveJson(text);
  if (!read.record) {
    Log::Error("Failed to deserialise SaveData...");
    Log::Error(read.error);
    result.verdict = LocalReadVerdict::Unreadable;
    result.error = std::move(read.error);
    return result;
  }
  // Text without a version keeps the default of -1 and is discarded as old too.
  if (read.record->version <= SaveData::CURRENT_SAVE_GAME_VERSION - 1) {
    Log::Warning("Old save data detected, stomping...");
    result.verdict = LocalReadVerdict::StompedOld;
    return result;
  }
  result.verdict = LocalReadVerdict::Read;
  result.record = std::move(read.record);
  return result;
}

bool ApplyHoleReset(SaveData& data) {
  const bool reset = data.holeReset <= SaveData::CURRENT_HOLE_RESET_VERSION - 1;
  if (reset) {
    Log::Info("Player needs a hole reset!");
    data.campaignMoves.clear();
    // Looked up first so that a hole with no entry is not given one.
    if (data.holesComplete.Contains(data.hole)) data.holesComplete[data.hole] = false;
    auto it = std::find_if(data.campaignHoleData.begin(), data.campaignHoleData.end(),
                           [&](const LeanHoleData& h) { return h.hole == data.hole; });
    if (it != data.campaignHoleData.end()) data.campaignHoleData.erase(it);
    data.dailyMoves.clear();
    data.dailyComplete = false;
  }
  // Set whether or not the reset ran, so a second call does nothing more, and a higher number such
  // as 5 also comes down to 2.
  data.holeReset = SaveData::CURRENT_HOLE_RESET_VERSION;
  return reset;
}

}  // namespace brevant
