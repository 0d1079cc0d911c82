// Small string tables in a temporary folder as the localisation store, with the preferences of
// a temporary data folder; and a level manager to switch languages with.
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "persistence/save_data.h"
#include "persistence/test_support.h"
#include "platform/app_paths.h"
#include "platform/localization/localization_store.h"
#include "platform/log.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant::test {

// Sets an environment variable for the life of the object (unset when `value` is null).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct LocalizationFixture {
  TempFolder tables, data;
  ScopedEnv lcAll{"LC_ALL", nullptr}, lcMessages{"LC_MESSAGES", nullptr}, lang{"LANG", "C"};

  // With `start`, the store starts up at once (as the game's first lookup does), in English.
  explicit LocalizationFixture(bool start = true,
                               const std::map<std::string, std::string>& files = DefaultTables()) {
    Log::SetEcho(false);
    for (const auto& [code, text] : files) std::ofstream(tables / (code + ".txt")) << text;
    AppPaths::SetDataDir(data.path());
    Preferences::ResetDefault();
    if (start) UseStore();
  }
  ~LocalizationFixture() {
    LocalizationStore::ResetInstance();
    Preferences::ResetDefault();
  }
  // A fresh store over the tables, started as the game starts it.
  LocalizationStore& UseStore(bool preferDevice = true) {
    auto store = std::make_unique<LocalizationStore>(
        LocalizationStore::Config{tables.path(), "EN", preferDevice});
    store->Initialise(Preferences::Default());
    LocalizationStore::UseInstance(std::move(store));
    return LocalizationStore::Instance();
  }
  static std::map<std::string, std::string> DefaultTables() {
    return {{"EN",
             "UNDO = Undo\nHOLE = Hole {0} of {1}\nOLD = Hole 000 of 111\nTWO = Tap\\to undo\n"
             "STREAK = Beat 000 days\nESC = Tom &amp; Jerry &lt;3&gt;\nROUND = Reach hole 10000\n"},
            {"FR", "UNDO = Annuler\nHOLE = Trou {0} sur {1}\n"},
            {"JA", "UNDO = 戻す\nHOLE = ホール {0} / {1}\n"}};
  }
};

}  // namespace brevant::test
