// The game's command line: what it asks for and how a bad one is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "generation/calendar_date.h"

namespace brevant {

struct GameOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> cloudDir;  // the local stand-in of the cloud saved game
  // The campaign hole to start on, untouched, with no splash or tap (a developer option); without
  // it the game boots: splash, tap to begin, the saved hole resumed or the tutorial on a fresh
  // save.
  std::optional<int> hole;
  // Open the daily hole at once, of this date or today's (a developer option beside --hole).
  bool daily = false;
  std::optional<CalendarDate> dailyDate;
  bool noSplash = false;
  // Quit after the first frame drawn in which the game takes a tap (for start-up timing).
  bool quitWhenInteractive = false;
  std::optional<std::filesystem::path> script;  // a scripted player (developer and test option)
  std::optional<std::string> language;  // a language code ("JA"), chosen as the settings would
  std::optional<int> theme;             // the colour theme to show, by index (developer option)
  int frames = 0;                       // 0: run until the window closes
  std::optional<std::filesystem::path> screenshot;
  bool fullscreen = false;
  bool unpaced = false;  // frames drawn as fast as they can be (benchmarks)
  bool mute = false;     // start with every sound silenced (M brings it back)
  // The rewarded break card's seconds, or no rewarded breaks at all.
  int breakSeconds = 5;
  bool noRewardedVideos = false;
};

struct ParsedOptions {
  GameOptions options;
  std::string error;  // one line; empty when the command line is good
  // The help or the version, when the command line asked for one: print it and run nothing.
  std::string answer;
};

ParsedOptions ParseGameOptions(const std::vector<std::string>& args);
// The one-line usage shown under an error.
const char* GameUsage();

}  // namespace brevant
