// The panel that explains the skip and offers it for a rewarded break. Its widgets come with the
// interface work; for now it keeps whether it is open and whether its button shows, and its
// buttons' rules are complete.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class Panel_Skip_Intro : public ComponentOf<Panel_Skip_Intro> {
 public:
  static inline Panel_Skip_Intro* inst = nullptr;

  bool infoOpen = false;
  bool showButton = false;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }

  // Opens the panel, or closes it when open; the bottom buttons hide while it is open.
  void Toggle();
  // Its button: the break that pays for the skip, and the panel closes.
  void OnClicked_Go();
  void OnClicked_Close();
};

}  // namespace brevant
