// A line at the top of the desktop window saying, once a hole is solved, how to go on (the HUD
// names the hole while it is played). It stands in for the next-hole screen until that exists.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class Text;

class HoleBanner : public ComponentOf<HoleBanner> {
 public:
  Text* text = nullptr;
  GameObject* band = nullptr;  // the strip behind the line, shown with it

  void Update() override;
  void RemapReferences(const CloneMap& map) override {
    map.Remap(text);
    map.Remap(band);
  }
};

}  // namespace brevant
