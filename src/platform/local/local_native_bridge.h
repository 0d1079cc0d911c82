// The device services on a Linux desktop: addresses and e-mail go to xdg-open (an argument
// vector, never a shell), alerts wait in a queue for the game to draw as in-game boxes, and a
// share is kept in the player's pictures folder and shown with xdg-open.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/native_bridge.h"

namespace brevant {

struct NativeAlert {
  std::string title, message, button;
};

class LocalNativeBridge final : public NativeBridge {
 public:
  // Runs a helper program from its argument vector; false (logged by the bridge) when it cannot.
  using Launcher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;
  // The folder shares are kept in; asked at each share.
  using ShareFolder = std::function<std::filesystem::path()>;
  // The default launcher starts the program detached (platform/local/process_launch.h); the
  // default share folder is DefaultShareFolder().
  explicit LocalNativeBridge(Launcher launcher = {}, ShareFolder shareFolder = {});

  DeviceInfo Device() const override;
  std::optional<bool> IsTelevision() const override { return false; }
  void SetAlertTheme(int theme) override { alertTheme_ = theme; }
  void ShowAlert(const std::string& title, const std::string& message,
                 const std::string& button) override;
  void ComposeEmail(const std::string& to, const std::string& subject,
                    const std::string& htmlBody) override;
  // Only web and mail addresses are handed on: anything else (a file, an option-like word) is
  // refused and logged.
  void OpenURL(const std::string& url) override;
  // Copies the file into the share folder under a new name, with the text and subject in a
  // ".txt" file beside it, and opens the copy with xdg-open. The text is never an argument.
  void ShareFile(const ShareRequest& request) override;

  // Alerts not yet shown, oldest first; the in-game box takes them.
  std::deque<NativeAlert> alerts;
  int alertTheme() const { return alertTheme_; }

 private:
  void Open(const std::string& address);
  Launcher launcher_;
  ShareFolder shareFolder_;
  int alertTheme_ = 0;
};

// "Brevant" in the player's pictures folder, or "Shared" in the data folder when the desktop names
// no pictures folder.
std::filesystem::path DefaultShareFolder();

// True for an address the system browser or mail program may be given: http://, https:// or
// mailto: followed by something.
bool IsWebOrMailAddress(const std::string& url);

}  // namespace brevant
