// Where the desktop keeps the player's pictures: XDG_PICTURES_DIR from the environment, else its
// line in the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs, normally ~/.config/user-dirs.dirs).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace brevant {

// Reads an environment variable; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The pictures folder, with $HOME expanded; nothing when neither names one, or when what they
// name is not an absolute path or is the home folder itself (how the desktop says "none").
std::optional<std::filesystem::path> PicturesFolder(const EnvironmentLookup& environment);

}  // namespace brevant
