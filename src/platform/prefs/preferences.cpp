// Preferences storage as a small JSON object of typed values.
#include "platform/prefs/preferences.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app_paths.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {
bool FitsInt(const nlohmann::json& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

bool FitsFloat(const nlohmann::json& v) {
  const double d = v.get<double>();
  return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Keeps typed preferences in a map in memory: the constructor fills it from a JSON file, getters
// and setters work on the map alone, and changes reach the disk only through Save(). The shared
// instance sits in a function-local static, made by the first Default() call and again by the
// first one after ResetDefault(). Values keep their type both in the map and in the file.
std::unique_ptr<Preferences>& DefaultSlot() {
  static std::unique_ptr<Preferences> slot;
  return slot;
}
}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences& Preferences::Default() {
  auto& slot = DefaultSlot();
  if (!slot) slot = std::make_unique<Preferences>(AppPaths::DataDir() / "prefs.json");
  return *slot;
}

// References got from Default() end with the instance, and changes not saved by then are dropped.
void Preferences::ResetDefault() { DefaultSlot().reset(); }

void Preferences::Load() {
  const OutsideFile read = ReadOutsideFile(file_, OutsideFileKind::Preferences);
  if (read.missing()) return;
  if (!read.ok()) {
    Log::Warning("Preferences - " + read.error + "; starting with none");
    return;
  }
  nlohmann::json doc = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Warning("Preferences file " + file_.string() + " is unreadable; starting with none");
    return;
  }
  for (auto& [key, v] : doc.items()) {
    if (!v.is_object() || !v.contains("type") || !v.contains("value")) continue;
    const auto& type = v["type"];
    const auto& value = v["value"];
    if (type == "int" && value.is_number_integer() && FitsInt(value))
      values_[key] = value.get<int>();
    else if (type == "float" && value.is_number() && FitsFloat(value))
      values_[key] = value.get<float>();
    else if (type == "string" && value.is_string()) values_[key] = value.get<std::string>();
    else
      Log::Warning("Preferences - " + file_.string() + ": " + key + " is dropped: not a " +
                   (type.is_string() ? type.get<std::string>() : std::string("known type")) +
                   " in range");
  }
}

void Preferences::DeleteKey(const std::string& key) { dirty_ |= values_.erase(key) != 0; }
void Preferences::DeleteAll() {
  dirty_ |= !values_.empty();
  values_.clear();
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Nothing is converted: a key holding the float 2.5 gives the fallback here, not 2.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}
void Preferences::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}
void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool Preferences::Save() {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) doc[key] = {{"type", "int"}, {"value", *i}};
    else if (auto* f = std::get_if<float>(&v)) doc[key] = {{"type", "float"}, {"value", *f}};
    else doc[key] = {{"type", "string"}, {"value", std::get<std::string>(v)}};
  }
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  // As the save is written: a temporary of a unique name, flushed to disk, renamed over the file.
  const std::string text = doc.dump(1, '\t');
  if (!WriteFileAtomically(file_, std::vector<std::uint8_t>(text.begin(), text.end()))) {
    Log::Error("Could not replace preferences file " + file_.string());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace brevant
