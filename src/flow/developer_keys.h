// A developer key of the desktop game until the hole-complete screen exists: N moves on to the
// next hole once the current one is solved and its completion has played. (Undo and the rest of
// keyboard play are ui/keyboard_play.)
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class DeveloperKeys : public ComponentOf<DeveloperKeys> {
 public:
  void Update() override;
};

}  // namespace brevant
