// The localisation store: one UTF-8 string table a language, read from a folder ("EN.txt",
// "ZH_TW.txt"); the current language; the start-up choice from the last language used or the
// device's own; and key lookup.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brevant {

class Preferences;

class LocalizationStore {
 public:
  struct Config {
    std::filesystem::path folder;
    std::string defaultLanguage = "EN";
    bool preferDeviceLanguage = true;
  };

  // The store of the content folder's text tables, set up on first use (see Initialise).
  static LocalizationStore& Instance();
  // Forgets the instance, so the next use reads the tables and preferences again.
  static void ResetInstance();
  // Puts a store of other tables in its place (tests and tools).
  static void UseInstance(std::unique_ptr<LocalizationStore> store);

  explicit LocalizationStore(Config config);

  // Start-up: the language named by the "LastLang" preference when it has a table; otherwise
  // the device's language (when preferred) or the default, which is then stored as "LastLang".
  void Initialise(Preferences& prefs);

  // A line naming each table file that was refused (a folder, a pipe, too large, unreadable):
  // shipped content the game cannot start without.
  const std::vector<std::string>& refused() const { return refused_; }

  // The codes with a table, sorted.
  std::vector<std::string> available() const;
  bool HasTable(const std::string& code) const { return tables_.count(code) != 0; }
  // False, with nothing changed, for a language without a table.
  bool SwitchTo(const std::string& code);
  const std::string& current() const { return current_; }
  // The current table's text for a key; nothing when the key (or the table) is missing.
  std::optional<std::string> Lookup(const std::string& key) const;
  // Every key of a language's table with its text.
  const std::map<std::string, std::string>* Table(const std::string& code) const;

  // The device's language as the store names languages: "ja_JP.UTF-8" gives "JA_JP" then "JA",
  // from LC_ALL, LC_MESSAGES or LANG, whichever is set first; nothing for C or POSIX.
  static std::vector<std::string> DeviceLanguages();

  // One table's text: "KEY = text" lines, '#' comments; texts trimmed and XML escapes decoded.
  static std::map<std::string, std::string> ParseTable(const std::string& text,
                                                       const std::string& name);

 private:
  Config config_;
  std::map<std::string, std::map<std::string, std::string>> tables_;
  std::vector<std::string> refused_;
  std::string current_ = "EN";
};

}  // namespace brevant
