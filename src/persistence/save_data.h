// The player's save record and the small records nested in it, with the record's own rules.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/packed_date.h"
#include "platform/math/vector.h"

namespace brevant {

// A dictionary from int to bool that keeps insertion order (the order it is written in), with an
// index so that filling it from a file of many keys takes linear time.
class IntBoolDictionary {
 public:
  using Entry = std::pair<int, bool>;

  bool& operator[](int key);
  const bool* Find(int key) const;
  bool Contains(int key) const { return Find(key) != nullptr; }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  friend bool operator==(const IntBoolDictionary& a, const IntBoolDictionary& b) {
    return a.entries_ == b.entries_;
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, std::size_t> index_;  // key -> position in entries_
};

// A 2D position rounded to whole numbers (halves to even) when it is made.
struct SerializedVector2 {
  float x = 0, y = 0;

  SerializedVector2() = default;
  explicit SerializedVector2(Vector2 v);
  Vector2 Vector() const { return {x, y}; }
  friend bool operator==(const SerializedVector2&, const SerializedVector2&) = default;
};

// A 3D position rounded to whole numbers (halves to even) when it is made.
struct SerializedVector {
  float x = 0, y = 0, z = 0;

  SerializedVector() = default;
  explicit SerializedVector(Vector3 v);
  Vector3 Vector() const { return {x, y, z}; }
  friend bool operator==(const SerializedVector&, const SerializedVector&) = default;
};

// What the save needs to know of one built hole; the level manager fills it in.
struct HoleSaveView {
  int hole = 0;
  bool isDaily = false;
  bool complete = false;
  bool holeBonusesAwarded = false;
  bool hasNoBonusTiles = true;
  std::vector<Vector2> shrinkPositions;  // ground x and z of the finishing animation
};

// The compact record of one hole.
struct LeanHoleData {
  int hole = 0;
  std::vector<SerializedVector2> shrinkPositions;
  bool bonusAwarded = false;

  LeanHoleData() = default;
  // Empty for a missing or incomplete campaign hole; otherwise the hole's number, bonus and
  // rounded shrink positions.
  explicit LeanHoleData(const HoleSaveView* h);
  friend bool operator==(const LeanHoleData&, const LeanHoleData&) = default;
};

struct AchievementData {
  std::string id;
  bool complete = false;
  friend bool operator==(const AchievementData&, const AchievementData&) = default;
};

// Every stored field is public and in stored order; VisitFields lists them for the
// writer and the reader.
struct SaveData {
  static constexpr int CURRENT_SAVE_GAME_VERSION = 19;
  static constexpr int CURRENT_HOLE_RESET_VERSION = 2;

  int launches = 0;
  int version = -1;
  int holeReset = 0;
  std::int64_t timestamp = 0;
  bool showIntro = true;
  IntBoolDictionary holesComplete;
  IntBoolDictionary bonusesAwarded;
  IntBoolDictionary bonusTileCollected;
  bool beenRated = false;
  bool notification_asked = false;
  bool notification_accepted = false;
  bool opt_muteAudio = false;
  bool opt_orientationLock = false;
  bool opt_converveBattery = false;
  bool opt_notifications = false;
  bool opt_deviceSpeed = true;
  int opt_launguage = -1;
  int shownLongPress = 4;
  bool showResetHint = true;
  int selectedTheme = 0;
  int hole = 0;
  int undoes = 10;
  int hints = 5;
  int dailyBonusHintsToAward = 0;
  int numDaily = 0;
  int highestDailyStreak = 0;
  int bonusTilesCollected = 0;
  int sparePiece = 0;
  bool watchedAdThisHole = false;
  int adCountHint = 0;
  int adCountUndo = 0;
  int adCountSkip = 0;
  int hintCount = 0;
  bool unlockedThemes = false;
  bool unlockedDaily = false;
  bool firstDaily = true;
  std::int64_t serialisedLastSkipTime = 0;
  DateTime lastSkipTime;  // not stored: rebuilt from serialisedLastSkipTime after reading
  int undoesUsedOnCurrentHole = 0;
  std::vector<std::string> campaignMoves;
  bool viewedDaily = false;
  std::vector<std::string> dailyMoves;
  int dailyUndoesUsed = 0;
  std::int64_t serialisedLastDailyTime = 0;
  DateTime lastDailyTime;  // not stored: rebuilt from serialisedLastDailyTime after reading
  bool dailyComplete = false;
  std::vector<std::int64_t> lastDailiesCompleted;
  bool usedUndo = false;
  bool usedHint = false;
  bool usedSkip = false;
  bool lastSkipped = false;
  float musicVol = 1;
  float sfxVol = 1;
  // Kept wide in memory so that it keeps counting past a float's whole-second range; written as
  // a 32-bit float.
  double secondsPlayed = 0;
  std::vector<LeanHoleData> campaignHoleData;
  std::optional<LeanHoleData> dailyHoleData;  // null until the first save
  std::vector<AchievementData> achievementData;

  // Adds `value` (may be negative) to the hint stock, then tells the HUD.
  void ModifyHints(int value);
  void ResetDailyData();
  // Records today's daily as solved (once a day) and trims the list to the current streak.
  void LogDailyCompleted(SystemTime now);
  // Consecutive calendar days with a solved daily ending today or yesterday, each day counted
  // once however many entries it has; raises highestDailyStreak.
  int GetCurrentDailyStreak(SystemTime now);
  bool CanSkip(SystemTime now) const;
  // Time left of the 6-hour skip cooldown; negative once it is over.
  std::chrono::system_clock::duration NextSkip(SystemTime now) const;
  // Rebuilds the in-memory dates after a read.
  void OnDeserialized();

  // Called by ModifyHints so the HUD can refresh its counters; empty until the HUD exists.
  static inline void (*onHintsChanged)() = nullptr;

  friend bool operator==(const SaveData&, const SaveData&) = default;
};

// A stored float field kept as a double in memory.
template <class D>
struct WideFloatField {
  D& value;
};

// Calls visit(key, field) for each stored field of a record, in stored order.
template <class Record, class Visit>
void VisitFields(Record& d,
                 Visit&& visit) requires std::is_same_v<std::remove_const_t<Record>, SaveData> {
  visit("launches", d.launches);
  visit("version", d.version);
  visit("holeReset", d.holeReset);
  visit("timestamp", d.timestamp);
  visit("showIntro", d.showIntro);
  visit("holesComplete", d.holesComplete);
  visit("bonusesAwarded", d.bonusesAwarded);
  visit("bonusTileCollected", d.bonusTileCollected);
  visit("beenRated", d.beenRated);
  visit("notification_asked", d.notification_asked);
  visit("notification_accepted", d.notification_accepted);
  visit("opt_muteAudio", d.opt_muteAudio);
  visit("opt_orientationLock", d.opt_orientationLock);
  visit("opt_converveBattery", d.opt_converveBattery);
  visit("opt_notifications", d.opt_notifications);
  visit("opt_deviceSpeed", d.opt_deviceSpeed);
  visit("opt_launguage", d.opt_launguage);
  visit("shownLongPress", d.shownLongPress);
  visit("showResetHint", d.showResetHint);
  visit("selectedTheme", d.selectedTheme);
  visit("hole", d.hole);
  visit("undoes", d.undoes);
  visit("hints", d.hints);
  visit("dailyBonusHintsToAward", d.dailyBonusHintsToAward);
  visit("numDaily", d.numDaily);
  visit("highestDailyStreak", d.highestDailyStreak);
  visit("bonusTilesCollected", d.bonusTilesCollected);
  visit("sparePiece", d.sparePiece);
  visit("watchedAdThisHole", d.watchedAdThisHole);
  visit("adCountHint", d.adCountHint);
  visit("adCountUndo", d.adCountUndo);
  visit("adCountSkip", d.adCountSkip);
  visit("hintCount", d.hintCount);
  visit("unlockedThemes", d.unlockedThemes);
  visit("unlockedDaily", d.unlockedDaily);
  visit("firstDaily", d.firstDaily);
  visit("serialisedLastSkipTime", d.serialisedLastSkipTime);
  visit("undoesUsedOnCurrentHole", d.undoesUsedOnCurrentHole);
  visit("campaignMoves", d.campaignMoves);
  visit("viewedDaily", d.viewedDaily);
  visit("dailyMoves", d.dailyMoves);
  visit("dailyUndoesUsed", d.dailyUndoesUsed);
  visit("serialisedLastDailyTime", d.serialisedLastDailyTime);
  visit("dailyComplete", d.dailyComplete);
  visit("lastDailiesCompleted", d.lastDailiesCompleted);
  visit("usedUndo", d.usedUndo);
  visit("usedHint", d.usedHint);
  visit("usedSkip", d.usedSkip);
  visit("lastSkipped", d.lastSkipped);
  visit("musicVol", d.musicVol);
  visit("sfxVol", d.sfxVol);
  visit("secondsPlayed",
        WideFloatField<std::remove_reference_t<decltype((d.secondsPlayed))>>{d.secondsPlayed});
  visit("campaignHoleData", d.campaignHoleData);
  visit("dailyHoleData", d.dailyHoleData);
  visit("achievementData", d.achievementData);
}

template <class Record, class Visit>
void VisitFields(Record& d,
                 Visit&& visit) requires std::is_same_v<std::remove_const_t<Record>, LeanHoleData> {
  visit("hole", d.hole);
  visit("shrinkPositions", d.shrinkPositions);
  visit("bonusAwarded", d.bonusAwarded);
}

template <class Record, class Visit>
void VisitFields(Record& d, Visit&& visit) requires
    std::is_same_v<std::remove_const_t<Record>, SerializedVector2> {
  visit("x", d.x);
  visit("y", d.y);
}

template <class Record, class Visit>
void VisitFields(Record& d, Visit&& visit) requires
    std::is_same_v<std::remove_const_t<Record>, SerializedVector> {
  visit("x", d.x);
  visit("y", d.y);
  visit("z", d.z);
}

template <class Record, class Visit>
void VisitFields(Record& d, Visit&& visit) requires
    std::is_same_v<std::remove_const_t<Record>, AchievementData> {
  visit("id", d.id);
  visit("complete", d.complete);
}

// The name written as "@type" for each record.
inline const char* TypeName(const SaveData&) { return "SaveData"; }
inline const char* TypeName(const LeanHoleData&) { return "LeanHoleData"; }
inline const char* TypeName(const SerializedVector2&) { return "SerializedVector2"; }
inline const char* TypeName(const SerializedVector&) { return "SerializedVector"; }
inline const char* TypeName(const AchievementData&) { return "AchievementData"; }

}  // namespace brevant
