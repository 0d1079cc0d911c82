// The window's place on the desktop, kept in the preferences from one run to the next.
#pragma once

#include <optional>

#include "platform/desktop/window_fit.h"

namespace brevant {

class Preferences;

// The placement the last run left; nothing on a first run.
std::optional<WindowPlacement> LoadWindowPlacement(const Preferences& prefs);
void SaveWindowPlacement(Preferences& prefs, const WindowPlacement& placement);

}  // namespace brevant
