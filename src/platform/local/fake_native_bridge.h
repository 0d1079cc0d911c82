// A recording stand-in for the device services, for tests: every request is kept.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/native_bridge.h"

namespace brevant {

class FakeNativeBridge final : public NativeBridge {
 public:
  struct Email {
    std::string to, subject, htmlBody;
  };
  struct Alert {
    std::string title, message, button;
  };

  DeviceInfo device{"Test Phone", "test-device", "TestOS 1", "Test"};
  std::optional<bool> television = false;  // nothing: the query fails
  // Only the latest theme is kept, unlike the requests below, which pile up.
  int alertTheme = 0;
  std::vector<Alert> alerts;
  std::vector<Email> emails;
  std::vector<std::string> urls;
  // Requests are stored whole, so a test can check every field that was passed.
  std::vector<ShareRequest> shares;

  DeviceInfo Device() const override { return device; }
  std::optional<bool> IsTelevision() const override { return television; }
  void SetAlertTheme(int theme) override { alertTheme = theme; }
  void ShowAlert(const std::string& title, const std::string& message,
                 const std::string& button) override {
    alerts.push_back({title, message, button});
  }
  void ComposeEmail(const std::string& to, const std::string& subject,
                    const std::string& htmlBody) override {
    emails.push_back({to, subject, htmlBody});
  }
  void OpenURL(const std::string& url) override { urls.push_back(url); }
  void ShareFile(const ShareRequest& request) override { shares.push_back(request); }
};

}  // namespace brevant
