// The level manager's language switch: the store's table, the remembered choice, the font, and
// the change event every label refreshes on.
#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"

namespace brevant {

void LM::SwitchLanguage(LanguageCode newLanguage) {
  LocalizationStore& store = LocalizationStore::Instance();
  const std::string name = LanguageName(newLanguage);
  store.SwitchTo(name);  // a language without a table leaves the store as it was
  Preferences& prefs = Preferences::Default();
  prefs.SetString("LastLang", name);
  prefs.Save();
  // The font follows the language actually shown, so a refused language keeps a font that has
  // its letters.
  ApplyLanguageFont(CurrentLanguage());
  if (saveData) saveData->opt_launguage = static_cast<int>(newLanguage);
  if (firstLanguage) {
    firstLanguage = false;
    return;
  }
  Log::Error("*** LM SWITCHING LANGUAGE!");
  onChangedLanguage.Raise();
}

}  // namespace brevant
