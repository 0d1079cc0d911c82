// Notifications on the desktop through its notification service (freedesktop notifications over
// the D-Bus session bus, by libnotify).
#pragma once

#include <string>

namespace brevant {

// Shows `message` under `title`; false when there is no session bus or no service answers.
bool ShowDesktopNotification(const std::string& title, const std::string& message);

}  // namespace brevant
