// The introduction to daily play, shown the first time the player enters the daily hole.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class Panel_Daily_Intro : public ComponentOf<Panel_Daily_Intro> {
 public:
  static inline Panel_Daily_Intro* inst = nullptr;
  bool infoOpen = false;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  // Opens the panel when it is closed and closes it when it is open.
  void Toggle();
  // The go button.
  void OnClicked_Go() { Toggle(); }
};

}  // namespace brevant
