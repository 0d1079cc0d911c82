// Expected save texts for the writer tests, built line by line.
#pragma once

#include <string>
#include <vector>

namespace brevant::test {

// The member lines of a new record at one tab, without their trailing commas.
inline std::vector<std::string> NewRecordMembers() {
  return {"\"@type\": \"SaveData\"",
          "\"launches\": 0",
          "\"version\": -1",
          "\"holeReset\": 0",
          "\"timestamp\": 0",
          "\"showIntro\": true",
          "\"holesComplete\": {}",
          "\"bonusesAwarded\": {}",
          "\"bonusTileCollected\": {}",
          "\"beenRated\": false",
          "\"notification_asked\": false",
          "\"notification_accepted\": false",
          "\"opt_muteAudio\": false",
          "\"opt_orientationLock\": false",
          "\"opt_converveBattery\": false",
          "\"opt_notifications\": false",
          "\"opt_deviceSpeed\": true",
          "\"opt_launguage\": -1",
          "\"shownLongPress\": 4",
          "\"showResetHint\": true",
          "\"selectedTheme\": 0",
          "\"hole\": 0",
          "\"undoes\": 10",
          "\"hints\": 5",
          "\"dailyBonusHintsToAward\": 0",
          "\"numDaily\": 0",
          "\"highestDailyStreak\": 0",
          "\"bonusTilesCollected\": 0",
          "\"sparePiece\": 0",
          "\"watchedAdThisHole\": false",
          "\"adCountHint\": 0",
          "\"adCountUndo\": 0",
          "\"adCountSkip\": 0",
          "\"hintCount\": 0",
          "\"unlockedThemes\": false",
          "\"unlockedDaily\": false",
          "\"firstDaily\": true",
          "\"serialisedLastSkipTime\": 0",
          "\"undoesUsedOnCurrentHole\": 0",
          "\"campaignMoves\": []",
          "\"viewedDaily\": false",
          "\"dailyMoves\": []",
          "\"dailyUndoesUsed\": 0",
          "\"serialisedLastDailyTime\": 0",
          "\"dailyComplete\": false",
          "\"lastDailiesCompleted\": []",
          "\"usedUndo\": false",
          "\"usedHint\": false",
          "\"usedSkip\": false",
          "\"lastSkipped\": false",
          "\"musicVol\": 1",
          "\"sfxVol\": 1",
          "\"secondsPlayed\": 0",
          "\"campaignHoleData\": []",
          "\"dailyHoleData\": null",
          "\"achievementData\": []"};
}

// Joins members into the pretty text of the record: "{", one tab a member, "}".
inline std::string RecordText(const std::vector<std::string>& members) {
  std::string text = "{\n";
  for (std::size_t i = 0; i < members.size(); ++i) {
    text += "\t" + members[i];
    text += i + 1 < members.size() ? ",\n" : "\n";
  }
  return text + "}";
}

// Replaces the member whose line starts with `key` (quoted) by `line`.
inline void ReplaceMember(std::vector<std::string>& members, const std::string& key,
                          const std::string& line) {
  for (std::string& m : members)
    if (m.rfind("\"" + key + "\":", 0) == 0) m = line;
}

}  // namespace brevant::test
