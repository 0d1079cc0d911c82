// Persistent key-value preferences (ints, floats, strings) kept in one file in the data folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace brevant {

class Preferences {
 public:
  // Opens (or starts) the preferences stored at `file`; an unreadable file is logged and ignored.
  explicit Preferences(std::filesystem::path file);
  // The preferences of the data folder: "prefs.json" in AppPaths::DataDir().
  static Preferences& Default();
  // Forgets the default instance, so the next Default() reads the current data folder again.
  static void ResetDefault();

  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // Writes the file (through a temporary file and a rename, so it is never torn).
  bool Save();

  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace brevant
