// libnotify behind ShowDesktopNotification: initialised on first use, and only when a session
// bus is there to carry the request (without one libnotify would wait on a bus that never comes).
#include "platform/desktop/desktop_notifications.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <libnotify/notify.h>

#include "platform/log.h"

namespace brevant {
namespace {

bool HaveSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  // The user's bus at its usual place, which D-Bus finds without the variable.
  std::error_code ec;
  return std::filesystem::exists("/run/user/" + std::to_string(::getuid()) + "/bus", ec);
}

}  // namespace

bool ShowDesktopNotification(const std::string& title, const std::string& message) {
  static const bool ready = HaveSessionBus() && notify_init("Brevant");
  if (!ready) return false;
  NotifyNotification* n =
      notify_notification_new(title.c_str(), message.c_str(), "dialog-information");
  if (!n) return false;
  GError* error = nullptr;
  const bool shown = notify_notification_show(n, &error);
  if (error) {
    Log::Warning(std::string("Desktop notification not shown: ") + error->message);
    g_error_free(error);
  }
  g_object_unref(n);
  return shown;
}

}  // namespace brevant
