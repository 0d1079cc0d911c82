// Reading the service settings.
#include "persistence/service_settings.h"

#include <nlohmann/json.hpp>

#include "platform/local/local_game_services.h"
#include "platform/outside_file.h"

namespace brevant {
namespace {

// Loads settings from a JSON file onto a struct that starts with its defaults. ReadString treats
// an absent key as success and leaves the default alone. LoadServiceSettings chains these calls
// with &&, so the first wrong type stops the reading and its message is the one reported, with the
// file name in front. After a failure the partly filled struct is dropped and nothing is returned.
bool ReadString(const nlohmann::json& j, const char* key, std::string& out, std::string& error) {
  if (!j.contains(key)) return true;
  if (!j[key].is_string()) {
    error = std::string("\"") + key + "\" must be a string";
    return false;
  }
  out = j[key].get<std::string>();
  return true;
}

}  // namespace

std::optional<ServiceSettings> LoadServiceSettings(const std::filesystem::path& file,
                                                   std::string& error) {
  const OutsideFile read = ReadOutsideFile(file, OutsideFileKind::Content);
  if (!read.ok()) {
    error = read.error;
    return std::nullopt;
  }
  const nlohmann::json j =
      nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = file.string() + " is not a JSON object";
    return std::nullopt;
  }
  ServiceSettings s;
  std::string why;
  bool ok = ReadString(j, "supportEmail", s.supportEmail, why) &&
            ReadString(j, "supportSubject", s.supportSubject, why) &&
            ReadString(j, "storePage", s.storePage, why) &&
            ReadString(j, "rewardedVideoAppKey", s.rewardedVideoAppKey, why);
  if (ok && j.contains("leaderboards")) {
    const nlohmann::json& b = j["leaderboards"];
    ok = b.is_object() && ReadString(b, "campaign", s.campaignBoard, why) &&
         ReadString(b, "dailyCount", s.dailyCountBoard, why) &&
         ReadString(b, "dailyStreak", s.dailyStreakBoard, why);
    if (!b.is_object()) why = "\"leaderboards\" must be an object";
  }
  if (ok && j.contains("achievements")) {
    const nlohmann::json& a = j["achievements"];
    ok = a.is_object();
    if (!ok) why = "\"achievements\" must be an object";
    for (auto it = a.begin(); ok && it != a.end(); ++it) {
      ok = it.value().is_string();
      if (ok) s.achievementIds[it.key()] = it.value().get<std::string>();
      else why = "achievement \"" + it.key() + "\" must name a string";
    }
  }
  // The identifiers name files of the local game services and keys of the outside ones: plain
  // names only, never a path.
  for (const std::string* id : {&s.campaignBoard, &s.dailyCountBoard, &s.dailyStreakBoard}) {
    if (ok && !IsPlainFileName(*id)) {
      ok = false;
      why = "the leaderboard \"" + *id + "\" is not a plain name (letters, digits, '.', '-', '_')";
    }
  }
  for (const auto& [key, id] : s.achievementIds) {
    if (ok && !IsPlainFileName(id)) {
      ok = false;
      why = "the achievement \"" + id + "\" is not a plain name (letters, digits, '.', '-', '_')";
    }
  }
  if (!ok) {
    error = file.string() + ": " + why;
    return std::nullopt;
  }
  return s;
}

}  // namespace brevant
