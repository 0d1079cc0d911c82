// The share texts and their filling.
#include "capture/share_texts.h"

#include <ctime>
#include <map>

#include "persistence/save_data.h"
#include "platform/localization/localization_store.h"
#include "ui/text/lm_localization.h"

namespace brevant {
namespace {

// How each table's language writes a short date: day first with "/" where it has no entry.
struct DateForm {
  bool yearFirst = false;
  const char* separator = "/";
  // Closes the whole date, after the last part: the Korean form gives "2026. 12. 24." with it.
  const char* end = "";
};

DateForm ShortDateForm(const std::string& language) {
  static const std::map<std::string, DateForm> kForms = {
      {"DE", {false, ".", ""}},   {"RU", {false, ".", ""}},   {"JA", {true, "/", ""}},
      {"ZH_CN", {true, "/", ""}}, {"ZH_TW", {true, "/", ""}}, {"KO", {true, ". ", "."}},
  };
  auto it = kForms.find(language);
  return it == kForms.end() ? DateForm{} : it->second;
}

// Pads 7 to "07" and leaves 12 as it is.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string ShortDate(SystemTime now, const std::string& language) {
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const DateForm form = ShortDateForm(language);
  const std::string year = std::to_string(local.tm_year + 1900),
                    month = TwoDigits(local.tm_mon + 1), day = TwoDigits(local.tm_mday);
  const std::string sep = form.separator;
  return (form.yearFirst ? year + sep + month + sep + day : day + sep + month + sep + year) +
         form.end;
}

std::string ShortDate(SystemTime now) {
  return ShortDate(now, LocalizationStore::Instance().current());
}

std::string ShareText(GameType recorded, SaveData& save, SystemTime now) {
  if (recorded == GameType::Campaign)
    return LMLocalization::GetLocalizedFormat("SHARE_PROGRESS", {std::to_string(save.hole)});
  const int streak = save.GetCurrentDailyStreak(now);
  if (streak > 1)
    return LMLocalization::GetLocalizedFormat("SHARE_PROGRESS_DAILY_STREAK",
                                              {ShortDate(now), std::to_string(streak)});
  return LMLocalization::GetLocalizedFormat("SHARE_PROGRESS_DAILY", {ShortDate(now)});
}

}  // namespace brevant
