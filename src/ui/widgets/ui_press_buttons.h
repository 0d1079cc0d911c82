// Two plain buttons: the undo button's long press, and a button with press and release sounds.
#pragma once

#include "platform/ui/button.h"

namespace brevant {

// Held, it advances the level manager's undo press timer; held past 0.95 s (or pressed hard on
// a screen that reports pressure) it asks the level manager to undo, which then resets the hole.
// Its short tap is the key's ordinary submit.
class UILongPressButton : public ComponentOf<UILongPressButton, Button> {
 public:
  static constexpr float kLongPressSeconds = 0.95f;
  static constexpr float kDeepPressPressure = 6;

  bool _pressed = false;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData* e) override;
  void OnPointerExit(PointerEventData& e) override;
  void Update() override;
};

class UIButtonSFX : public ComponentOf<UIButtonSFX, Button> {
 public:
  bool _pressed = false;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData* e) override;
  void OnPointerExit(PointerEventData& e) override;
};

}  // namespace brevant
