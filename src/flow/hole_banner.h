// A line at the top of the desktop window saying, once a hole is solved, how to go on (the HUD
// names the hole while it is played). It stands in for the next-hole screen until that exists.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class Text;

class HoleBanner : public ComponentOf<HoleBanner> {
 public:
  Text* text = nullptr;
  CanvasGroup* group = nullptr;  // the banner and its band: shown only while there is a line to say

  void Update() override;
  void RemapReferences(const CloneMap& map) override {
    map.Remap(text);
    map.Remap(group);
  }
};

}  // namespace brevant
