// The share texts and their filling.
#include "capture/share_texts.h"

#include <ctime>
#include <map>

#include "persistence/save_data.h"
#include "platform/localization/localization_store.h"
#include "ui/flow_texts.h"
#include "ui/lm_localization.h"

namespace brevant {
namespace {

// strftime patterns of each table's language; day first where the language has no entry.
const char* ShortDatePattern(const std::string& language) {
  static const std::map<std::string, const char*> kPatterns = {
      {"DE", "%d.%m.%Y"}, {"RU", "%d.%m.%Y"},       {"JA", "%Y/%m/%d"},
      {"ZH_CN", "%Y/%m/%d"}, {"ZH_TW", "%Y/%m/%d"}, {"KO", "%Y. %m. %d."},
  };
  auto it = kPatterns.find(language);
  return it == kPatterns.end() ? "%d/%m/%Y" : it->second;
}

}  // namespace

std::string ShortDate(SystemTime now, const std::string& language) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  return std::strftime(text, sizeof text, ShortDatePattern(language), &local) ? std::string(text) : std::string();
}

std::string ShortDate(SystemTime now) { return ShortDate(now, LocalizationStore::Instance().current()); }

std::string ShareText(GameType recorded, SaveData& save, SystemTime now) {
  if (recorded == GameType::Campaign)
    return FormatIndexed(LMLocalization::GetLocalizedStringRaw("SHARE_PROGRESS"), {std::to_string(save.hole)});
  const int streak = save.GetCurrentDailyStreak(now);
  if (streak > 1)
    return FormatIndexed(LMLocalization::GetLocalizedStringRaw("SHARE_PROGRESS_DAILY_STREAK"),
                         {ShortDate(now), std::to_string(streak)});
  return FormatIndexed(LMLocalization::GetLocalizedStringRaw("SHARE_PROGRESS_DAILY"), {ShortDate(now)});
}

}  // namespace brevant
