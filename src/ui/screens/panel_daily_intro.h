// The introduction to daily play, shown the first time the player enters the daily hole.
#pragma once

#include <functional>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class Panel_Daily_Intro : public ComponentOf<Panel_Daily_Intro, UIContainer_Fade> {
 public:
  static inline Panel_Daily_Intro* inst = nullptr;
  bool infoOpen = false;
  // Hides (true) or shows again the settings and themes buttons, which are the level flow's; set
  // by the play scene's builder.
  std::function<void(bool hide)> hideBottomButtons;

  void Awake() override { inst = this; }
  void OnDestroy() override;
  // Opens the panel when it is closed and closes it when it is open.
  void Toggle();
  // Steps down without a sound, leaving the undo button and the bottom row to the caller (a
  // mode switch that clears every screen).
  void Close();
  // The go button, and the back key.
  void OnClicked_Go() { Toggle(); }
  void CancelInput() override;
  void OnGainedFocus() override;
};

}  // namespace brevant
