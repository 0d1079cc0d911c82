// libnotify behind ShowDesktopNotification: initialised on first use, and only when a session
// bus is there to carry the request (without one libnotify would wait on a bus that never comes).
#include "platform/desktop/desktop_notifications.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>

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

// libnotify and the GLib calls that go with it, loaded when the first notification is shown: the
// library and the dozen it pulls in cost every start some milliseconds, and most runs show none.
struct Notify {
  decltype(&notify_init) init = nullptr;
  decltype(&notify_notification_new) create = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&g_object_unref) unref = nullptr;
  decltype(&g_error_free) freeError = nullptr;

  static const Notify* Load() {
    void* library = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      Log::Warning(std::string("Desktop notifications unavailable: ") + dlerror());
      return nullptr;
    }
    static Notify n;
    auto find = [library](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(library, name));
      return fn != nullptr;
    };
    if (!find(n.init, "notify_init") || !find(n.create, "notify_notification_new") ||
        !find(n.show, "notify_notification_show") || !find(n.unref, "g_object_unref") ||
        !find(n.freeError, "g_error_free")) {
      Log::Warning("Desktop notifications unavailable: libnotify lacks a call it should have");
      return nullptr;
    }
    return &n;
  }
};

}  // namespace

bool ShowDesktopNotification(const std::string& title, const std::string& message) {
  static const Notify* notify = HaveSessionBus() ? Notify::Load() : nullptr;
  static const bool ready = notify && notify->init("Brevant");
  if (!ready) return false;
  NotifyNotification* n = notify->create(title.c_str(), message.c_str(), "dialog-information");
  if (!n) return false;
  GError* error = nullptr;
  const bool shown = notify->show(n, &error);
  if (error) {
    Log::Warning(std::string("Desktop notification not shown: ") + error->message);
    notify->freeError(error);
  }
  notify->unref(n);
  return shown;
}

}  // namespace brevant
