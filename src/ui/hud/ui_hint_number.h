// A palette slot's hint badge. Its widget comes with the interface work; for now it keeps whether
// it is shown and the number it shows.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class UIHintNumber : public ComponentOf<UIHintNumber> {
 public:
  bool shown = false;
  int number = 0;

  void Show(int num) {
    shown = true;
    number = num;
  }
  void Hide() { shown = false; }
};

}  // namespace brevant
