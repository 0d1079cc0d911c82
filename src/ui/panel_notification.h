// The notification banner. Its widget comes with the interface work; for now it keeps every
// request (text key, seconds shown, font size), which the rules and tests read.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace brevant {

class Panel_Notification : public ComponentOf<Panel_Notification> {
 public:
  static inline Panel_Notification* inst = nullptr;

  struct Shown {
    std::string key;
    float time;
    int fontSize;  // 0: unchanged (a formatted notice)
    std::vector<std::string> formatParams;
  };
  std::vector<Shown> shown;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void ShowNotification(const std::string& localizeKey, float time, int fontSize) {
    shown.push_back({localizeKey, time, fontSize, {}});
  }
  void ShowNotificationFormat(const std::string& localizeKey, float time, std::vector<std::string> formatParams) {
    shown.push_back({localizeKey, time, 0, std::move(formatParams)});
  }
};

}  // namespace brevant
