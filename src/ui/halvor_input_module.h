// The UI input module. Its event routing comes with the interface work; for now it keeps the one
// switch other code sets: while blockInput is true no UI input is processed.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class HalvorInputModule : public ComponentOf<HalvorInputModule> {
 public:
  static inline HalvorInputModule* inst = nullptr;

  bool blockInput = false;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
};

}  // namespace brevant
