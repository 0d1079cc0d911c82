// Developer keys for the helps until the HUD's buttons exist: H asks for a hint, K presses skip,
// and G takes up the offer that is open (the skip panel's break, or the hint offer's break).
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class HelpKeys : public ComponentOf<HelpKeys> {
 public:
  void Update() override;
};

}  // namespace brevant
