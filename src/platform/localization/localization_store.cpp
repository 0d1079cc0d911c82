// Reading the string tables and choosing the start-up language.
#include "platform/localization/localization_store.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/outside_file.h"
#include "platform/prefs/preferences.h"

namespace brevant {
namespace {

// Loads KEY = text tables from a folder and answers lookups in one current language, with no
// fallback to another when a key is absent. The constructor reads the tables; Initialise then
// picks the language from the saved preference, the device or the configured default. One slot
// holds the shared store: Instance builds and initialises it on first use, UseInstance replaces it
// and ResetInstance empties it.
std::unique_ptr<LocalizationStore>& Slot() {
  static std::unique_ptr<LocalizationStore> store;
  return store;
}

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string DecodeXmlEscapes(std::string s) {
  static const std::pair<const char*, const char*> kEscapes[] = {
      {"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}};
  for (auto [from, to] : kEscapes) {
    std::string f = from;
    for (size_t at = s.find(f); at != std::string::npos; at = s.find(f, at + 1))
      s.replace(at, f.size(), to);
  }
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The reference points into the slot, so it must not be kept across ResetInstance or UseInstance.
LocalizationStore& LocalizationStore::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<LocalizationStore>(Config{AppPaths::Content("text"), "EN", true});
    slot->Initialise(Preferences::Default());
  }
  return *slot;
}

void LocalizationStore::ResetInstance() { Slot().reset(); }

void LocalizationStore::UseInstance(std::unique_ptr<LocalizationStore> store) {
  Slot() = std::move(store);
}

std::map<std::string, std::string> LocalizationStore::ParseTable(const std::string& text,
                                                                 const std::string& name) {
  std::map<std::string, std::string> table;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    size_t eq = t.find(" = ");
    std::string key = eq == std::string::npos ? std::string() : Trim(t.substr(0, eq));
    if (key.empty()) {
      Log::Warning("Localisation: " + name + " line " + std::to_string(number) +
                   " is not KEY = text");
      continue;
    }
    if (table.count(key))
      Log::Warning("Localisation: " + name + " gives " + key + " twice; the last one holds");
    table[key] = DecodeXmlEscapes(Trim(t.substr(eq + 3)));
  }
  return table;
}

LocalizationStore::LocalizationStore(Config config) : config_(std::move(config)) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(config_.folder, ec)) {
    if (entry.path().extension() != ".txt") continue;
    const OutsideFile read = ReadOutsideFile(entry.path(), OutsideFileKind::StringTable);
    if (!read.ok()) {
      Log::Error("Localisation: " + read.error);
      refused_.push_back(read.error);
      continue;
    }
    std::string code = entry.path().stem().string();
    tables_[code] = ParseTable(read.Text(), entry.path().filename().string());
  }
  if (tables_.empty()) Log::Error("Localisation: no string tables in " + config_.folder.string());
}

std::vector<std::string> LocalizationStore::available() const {
  std::vector<std::string> codes;
  for (const auto& [code, table] : tables_) codes.push_back(code);
  return codes;
}

// An unknown code leaves the current language as it was; Initialise relies on this.
bool LocalizationStore::SwitchTo(const std::string& code) {
  if (!HasTable(code)) return false;
  current_ = code;
  return true;
}

std::optional<std::string> LocalizationStore::Lookup(const std::string& key) const {
  auto t = tables_.find(current_);
  if (t == tables_.end()) return std::nullopt;
  auto it = t->second.find(key);
  if (it == t->second.end()) return std::nullopt;
  return it->second;
}

// The pointer leads into this store's own tables, so it must not outlive the store.
const std::map<std::string, std::string>* LocalizationStore::Table(const std::string& code) const {
  auto t = tables_.find(code);
  return t == tables_.end() ? nullptr : &t->second;
}

std::vector<std::string> LocalizationStore::DeviceLanguages() {
  std::string locale;
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      locale = v;
      break;
    }
  }
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string full = Upper(locale);
  std::replace(full.begin(), full.end(), '-', '_');
  std::string language = full.substr(0, full.find('_'));
  std::vector<std::string> out;
  // Chinese is chosen by its script: traditional in Taiwan, Hong Kong and Macau.
  if (language == "ZH") {
    bool traditional = full == "ZH_TW" || full == "ZH_HK" || full == "ZH_MO" ||
                       full.find("HANT") != std::string::npos;
    return {traditional ? "ZH_TW" : "ZH_CN"};
  }
  if (full != language) out.push_back(full);
  out.push_back(language);
  return out;
}

void LocalizationStore::Initialise(Preferences& prefs) {
  current_ = "EN";
  std::string last = prefs.GetString("LastLang", "");
  if (HasTable(last)) {
    current_ = last;
    return;
  }
  std::string chosen = config_.defaultLanguage;
  if (config_.preferDeviceLanguage) {
    std::vector<std::string> device = DeviceLanguages();
    auto found = std::find_if(device.begin(), device.end(),
                              [this](const std::string& c) { return HasTable(c); });
    if (found != device.end()) {
      chosen = *found;
    } else if (!device.empty()) {
      const std::string& language = device.back();
      if (language == "EN" && HasTable("EN_GB")) chosen = "EN_GB";
      else if (language == "PT" && HasTable("PT_BR")) chosen = "PT_BR";
    }
  }
  if (!SwitchTo(chosen) && !tables_.empty() && !HasTable(current_))
    current_ = tables_.begin()->first;
  prefs.SetString("LastLang", current_);
  prefs.Save();
}

}  // namespace brevant
