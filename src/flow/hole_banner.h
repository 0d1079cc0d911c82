// A line at the top of the desktop window saying which hole is on and, once it is solved, how to
// go on. It stands in for the heading and the next-hole screen until those exist, and shows once
// the first tap has started play.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class Text;

class HoleBanner : public ComponentOf<HoleBanner> {
 public:
  Text* text = nullptr;
  CanvasGroup* group = nullptr;  // the banner and its band: hidden until play begins

  void Update() override;
  void RemapReferences(const CloneMap& map) override {
    map.Remap(text);
    map.Remap(group);
  }
};

}  // namespace brevant
