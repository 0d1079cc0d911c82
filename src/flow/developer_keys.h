// The N key: presses the hole-complete screen's Next button when it is up, and otherwise moves on
// to the next hole once the current one is solved and its completion has played. (Undo and the
// rest of keyboard play are ui/hud/keyboard_play.)
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class DeveloperKeys : public ComponentOf<DeveloperKeys> {
 public:
  void Update() override;
};

}  // namespace brevant
