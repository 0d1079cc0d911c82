// Starting a helper program (xdg-open, notify-send) from an argument vector: no shell ever reads
// the arguments, and the program runs on its own without the game waiting for it.
#pragma once

#include <string>
#include <vector>

namespace brevant {

// Runs argv[0] (looked up on PATH) with the other entries as its arguments, detached. True once
// the program has started; false, with `error` saying why, when it could not be run.
bool LaunchDetached(const std::vector<std::string>& argv, std::string& error);

}  // namespace brevant
