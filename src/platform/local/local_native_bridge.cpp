// The desktop's device services.
#include "platform/local/local_native_bridge.h"

#include <sys/utsname.h>

#include "platform/local/mailto.h"
#include "platform/local/process_launch.h"
#include "platform/log.h"

namespace brevant {

bool IsWebOrMailAddress(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    const std::string s(scheme);
    if (url.size() > s.size() && url.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

LocalNativeBridge::LocalNativeBridge(Launcher launcher, ShareFolder shareFolder)
    : launcher_(std::move(launcher)), shareFolder_(std::move(shareFolder)) {
  // Calling an empty std::function throws, so both defaults are filled in here and later calls
  // need no check.
  if (!launcher_) launcher_ = LaunchDetached;
  if (!shareFolder_) shareFolder_ = DefaultShareFolder;
}

DeviceInfo LocalNativeBridge::Device() const {
  DeviceInfo d;
  d.platform = "Linux";
  utsname u{};
  // When uname fails, the other fields keep DeviceInfo's own initial values.
  if (::uname(&u) == 0) {
    d.model = u.machine;
    d.name = u.nodename;
    d.operatingSystem = std::string(u.sysname) + " " + u.release;
  }
  return d;
}

void LocalNativeBridge::ShowAlert(const std::string& title, const std::string& message,
                                  const std::string& button) {
  Log::Info("Alert: " + title + " - " + message);
  alerts.push_back({title, message, button});
}

void LocalNativeBridge::ComposeEmail(const std::string& to, const std::string& subject,
                                     const std::string& htmlBody) {
  Open(MailtoUrl(to, subject, htmlBody));
}

void LocalNativeBridge::OpenURL(const std::string& url) {
  if (!IsWebOrMailAddress(url)) {
    Log::Error("LocalNativeBridge::OpenURL - not a web or mail address, not opened: " + url);
    return;
  }
  Open(url);
}

void LocalNativeBridge::Open(const std::string& address) {
  std::string error;
  // The address is a single argv entry, so spaces and shell characters in it are passed on
  // literally.
  if (!launcher_({"xdg-open", address}, error))
    Log::Warning("LocalNativeBridge - could not hand the address to xdg-open: " + error);
}

}  // namespace brevant
