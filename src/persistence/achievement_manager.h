// The achievements the game unlocks, their completion kept in the save record, and their
// reports to the game services.
#pragma once

#include <string>
#include <vector>

namespace brevant {

class GameServices;
struct AchievementData;
struct SaveData;
struct ServiceSettings;

struct Achievement {
  std::string id;  // the game's key: "DAILY", "SPARE", ...
  std::string publicName;
  std::string description;
  std::string googlePlayID;  // the service's identifier (a setting)
};

class AchievementManager {
 public:
  std::vector<Achievement> achievements;

  // The game's achievements, with the service identifiers of `settings`.
  static std::vector<Achievement> GameAchievements(const ServiceSettings& settings);

  // Gives every achievement a record in `data` (appending missing ones as not complete).
  void SetupAchievements(SaveData& data) const;
  // The record of `id` in `data`, or null.
  static AchievementData* GetData(SaveData& data, const std::string& id);
  // Marks `id` complete in `data` and, while signed in, reports it to `services` (every call, also
  // for one completed earlier). An unknown id does nothing.
  void UnlockAchievement(const std::string& id, SaveData& data, GameServices* services) const;
};

}  // namespace brevant
