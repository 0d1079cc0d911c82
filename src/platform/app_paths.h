// Where the game finds its authored content and keeps the player's data.
#pragma once

#include <filesystem>

namespace brevant {

class AppPaths {
 public:
  // The content folder, the first that exists of: the installed one beside the running program
  // (BIN/../share/brevant), $BREVANT_CONTENT_DIR, and the source tree's content/ folder (for a
  // program run from its build folder).
  static std::filesystem::path ContentDir();
  // The folder of the running program; empty when it cannot be told.
  static std::filesystem::path ProgramDir();
  static std::filesystem::path Content(const std::filesystem::path& relative) {
    return ContentDir() / relative;
  }

  // The persistent data folder: the one chosen with SetDataDir (--data-dir), else
  // $XDG_DATA_HOME/brevant, else ~/.local/share/brevant. Created on first use.
  static std::filesystem::path DataDir();
  static void SetDataDir(const std::filesystem::path& dir);
};

}  // namespace brevant
