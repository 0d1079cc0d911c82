// The values an installation supplies for the outside services: the support address, the store
// page, the leaderboard and achievement identifiers. Read from content/settings.json.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace brevant {

struct ServiceSettings {
  std::string supportEmail;
  std::string supportSubject;
  std::string storePage;            // the app's review page
  std::string rewardedVideoAppKey;  // the advertising service's application key
  std::string campaignBoard = "campaign";
  std::string dailyCountBoard = "daily-count";
  std::string dailyStreakBoard = "daily-streak";
  // Achievement key used by the game → the service's identifier.
  std::map<std::string, std::string> achievementIds;
};

// The settings in `file`; nothing, with `error` naming the problem, when it cannot be read or a
// value has the wrong type. Keys left out keep their defaults.
std::optional<ServiceSettings> LoadServiceSettings(const std::filesystem::path& file,
                                                   std::string& error);

}  // namespace brevant
