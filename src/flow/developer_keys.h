// Developer keys of the desktop game until the level flow's screens exist: U undoes, holding U for
// a second resets the hole, and N moves on to the next hole once the current one is solved.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class GM;

class DeveloperKeys : public ComponentOf<DeveloperKeys> {
 public:
  static constexpr float kResetHold = 1.0f;

  void Update() override;
  // Builds the next campaign hole ahead, drops old ones and starts play on it.
  Routine MoveToNextHole();
  bool movingOn() const { return movingOn_; }

 private:
  bool resetFired_ = false;
  bool movingOn_ = false;
};

}  // namespace brevant
