// Keys for the helps beside the keyboard play's H: K presses the HUD's skip button, and G takes up
// the offer that is open (the skip panel's break, or the hint offer's break).
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class HelpKeys : public ComponentOf<HelpKeys> {
 public:
  void Update() override;
};

}  // namespace brevant
