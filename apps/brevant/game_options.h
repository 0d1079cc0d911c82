// The game's command line: what it asks for and how a bad one is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brevant {

struct GameOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> cloudDir;  // the local stand-in of the cloud saved game
  // The campaign hole to start on, untouched; without it the saved hole (at least 2) resumes.
  std::optional<int> hole;
  std::optional<std::filesystem::path> script;  // a scripted player (developer and test option)
  std::optional<std::string> language;  // a language code ("JA"), chosen as the settings would
  std::optional<int> theme;  // the colour theme to show, by index (developer option)
  int frames = 0;  // 0: run until the window closes
  std::optional<std::filesystem::path> screenshot;
  bool fullscreen = false;
  bool mute = false;  // start with every sound silenced (M brings it back)
  bool help = false;
};

struct ParsedOptions {
  GameOptions options;
  std::string error;  // one line; empty when the command line is good
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& args);
const char* GameUsage();

}  // namespace brevant
