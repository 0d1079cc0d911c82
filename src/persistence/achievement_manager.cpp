// Linking and unlocking achievements.
#include "persistence/achievement_manager.h"

#include <algorithm>

#include "persistence/save_data.h"
#include "persistence/service_settings.h"
#include "platform/game_services.h"
#include "platform/log.h"

namespace brevant {

std::vector<Achievement> AchievementManager::GameAchievements(const ServiceSettings& settings) {
  std::vector<Achievement> list = {
      {"DAILY", "Daily Dose", "Solve a daily hole", {}},
      {"DAILY_STREAK", "Creature of Habit", "Solve the daily hole three days running", {}},
      {"LEVEL10", "Into Double Figures", "Solve campaign hole 10", {}},
      {"SPARE", "Room to Spare", "Solve a hole with pieces left in the palette", {}},
      {"THEME", "Full Spectrum", "Solve a hole with every theme unlocked", {}},
  };
  for (Achievement& a : list)
    if (auto it = settings.achievementIds.find(a.id); it != settings.achievementIds.end())
      a.googlePlayID = it->second;
  return list;
}

// Existing records are left as they are, so running this again adds nothing and completed
// achievements stay complete.
void AchievementManager::SetupAchievements(SaveData& data) const {
  for (const Achievement& a : achievements)
    if (!GetData(data, a.id)) data.achievementData.push_back({a.id, false});
}

// The pointer leads into the vector itself; appending to achievementData may invalidate it.
AchievementData* AchievementManager::GetData(SaveData& data, const std::string& id) {
  auto it = std::find_if(data.achievementData.begin(), data.achievementData.end(),
                         [&](const AchievementData& d) { return d.id == id; });
  return it == data.achievementData.end() ? nullptr : &*it;
}

void AchievementManager::UnlockAchievement(const std::string& id, SaveData& data,
                                           GameServices* services) const {
  auto a = std::find_if(achievements.begin(), achievements.end(),
                        [&](const Achievement& x) { return x.id == id; });
  if (a == achievements.end()) return;
  AchievementData* record = GetData(data, id);
  if (!record) {
    data.achievementData.push_back({id, false});
    record = &data.achievementData.back();
  }
  if (!record->complete) Log::Info("Unlocked Achievement " + a->id + " - " + a->publicName);
  record->complete = true;
  if (services && services->IsAuthenticated() && !a->googlePlayID.empty())
    services->ReportAchievement(a->googlePlayID, 100.0);
}

}  // namespace brevant
