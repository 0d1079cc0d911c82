// Developer keys of the desktop game until the HUD and the hole-complete screen exist: U undoes,
// holding U for a second resets the hole, and N moves on to the next hole once the current one is
// solved and its completion has played.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class DeveloperKeys : public ComponentOf<DeveloperKeys> {
 public:
  static constexpr float kResetHold = 1.0f;

  void Update() override;

 private:
  bool resetFired_ = false;
};

}  // namespace brevant
