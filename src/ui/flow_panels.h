// Panels the level flow opens, closes and shows. The daily-complete panel's widgets come with the
// daily work; for now it keeps the state the flow reads and records the calls it receives.
#pragma once

#include <vector>

#include "platform/scene/component.h"
// The menus and the screens have files of their own; the level flow reaches them through this
// header too.
#include "ui/panel_intro.h"
#include "ui/panel_leaderboard.h"
#include "ui/panel_settings.h"
#include "ui/panel_themes.h"
#include "ui/panel_unlocking.h"

namespace brevant {

// The panel shown on the first solution of the day's daily hole.
class Panel_Daily_Complete : public ComponentOf<Panel_Daily_Complete> {
 public:
  static inline Panel_Daily_Complete* inst = nullptr;
  bool isOpen = false;
  std::vector<bool> toggles;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void Toggle(bool open) {
    isOpen = open;
    toggles.push_back(open);
  }
};

}  // namespace brevant
