// The note about the next daily hole: when it opens and what it keeps, opened from the
// daily-complete panel.
#pragma once

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class Panel_Daily_Next : public ComponentOf<Panel_Daily_Next, UIContainer_Fade> {
 public:
  static inline Panel_Daily_Next* inst = nullptr;
  bool infoOpen = false;

  void Awake() override { inst = this; }
  void OnDestroy() override;
  // Opens the note when it is closed and closes it when it is open.
  void Toggle();
  void OnClicked_Go() { Toggle(); }
  void CancelInput() override;
  void OnGainedFocus() override;
};

}  // namespace brevant
