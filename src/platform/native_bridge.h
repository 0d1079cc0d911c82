// The device's own services outside the game: what the device is, native alert boxes, the
// e-mail composer, handing an address to the system browser or the store, and the share sheet.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brevant {

struct DeviceInfo {
  std::string model;            // e.g. "Google Pixel 8"; on a desktop the machine's kind
  std::string name;             // the device's own name
  std::string operatingSystem;  // name and version
  std::string platform;         // "Android", "Linux", ...
};

// What the share sheet is handed: a text with its subject, the title of the sheet, one file.
struct ShareRequest {
  std::string text;
  std::string subject;
  std::string chooserTitle;
  std::filesystem::path file;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  virtual DeviceInfo Device() const = 0;
  // Whether the device runs in television mode; nothing when the device cannot say.
  virtual std::optional<bool> IsTelevision() const = 0;

  // The look of native alert boxes, by the bridge's own theme numbers.
  virtual void SetAlertTheme(int theme) = 0;
  // A box with a title, a message and one button that closes it.
  virtual void ShowAlert(const std::string& title, const std::string& message,
                         const std::string& button) = 0;
  // Opens a new message to `to` in the e-mail composer; the body is HTML.
  virtual void ComposeEmail(const std::string& to, const std::string& subject,
                            const std::string& htmlBody) = 0;
  // Hands an address (web page, store page) to the system.
  virtual void OpenURL(const std::string& url) = 0;
  // Offers the file with its text to the player's other programs.
  virtual void ShareFile(const ShareRequest& request) = 0;
};

}  // namespace brevant
