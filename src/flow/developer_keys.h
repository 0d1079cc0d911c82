// A developer key of the desktop game until the level flow's screens exist: N moves on to the next
// hole once the current one is solved. (Undo and the rest of keyboard play are ui/keyboard_play.)
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class GM;

class DeveloperKeys : public ComponentOf<DeveloperKeys> {
 public:
  void Update() override;
  // Builds the next campaign hole ahead, drops old ones and starts play on it.
  Routine MoveToNextHole();
  bool movingOn() const { return movingOn_; }

 private:
  bool movingOn_ = false;
};

}  // namespace brevant
