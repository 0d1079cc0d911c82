// Turns its object steadily around the vertical axis.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class SpinObject : public ComponentOf<SpinObject> {
 public:
  float speed = 1;  // turns a second
  float time = 0;   // turns so far

  void Update() override;
};

}  // namespace brevant
