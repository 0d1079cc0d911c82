// The overlay of the daily hole: its share and leaderboard buttons, shown with the daily-complete
// panel and hidden when the player returns to the campaign.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class UIDailyHole : public ComponentOf<UIDailyHole> {
 public:
  static inline UIDailyHole* inst = nullptr;
  bool shown = false;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void Show(bool state) { shown = state; }
};

}  // namespace brevant
