// The share texts and their filling.
#include "capture/share_texts.h"

#include <ctime>
#include <map>

#include "persistence/save_data.h"
#include "ui/flow_texts.h"

namespace brevant {

std::string ShareString(const std::string& key) {
  static const std::map<std::string, std::string> kTexts = {
      {"SHARE_PROGRESS", "I solved hole {0} in Brevant!"},
      {"SHARE_PROGRESS_DAILY", "I solved the daily hole of {0} in Brevant!"},
      {"SHARE_PROGRESS_DAILY_STREAK", "I solved the daily hole of {0} in Brevant: {1} days in a row!"},
  };
  auto it = kTexts.find(key);
  return it == kTexts.end() ? key : it->second;
}

std::string ShortDate(SystemTime now) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  return std::strftime(text, sizeof text, "%d/%m/%Y", &local) ? std::string(text) : std::string();
}

std::string ShareText(GameType recorded, SaveData& save, SystemTime now) {
  if (recorded == GameType::Campaign) return FormatIndexed(ShareString("SHARE_PROGRESS"), {std::to_string(save.hole)});
  const int streak = save.GetCurrentDailyStreak(now);
  if (streak > 1)
    return FormatIndexed(ShareString("SHARE_PROGRESS_DAILY_STREAK"), {ShortDate(now), std::to_string(streak)});
  return FormatIndexed(ShareString("SHARE_PROGRESS_DAILY"), {ShortDate(now)});
}

}  // namespace brevant
