// The long-press undo button and the sounding button.
#include "ui/widgets/ui_press_buttons.h"

#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "presentation/play_sound.h"

namespace brevant {

void UILongPressButton::OnPointerDown(PointerEventData& e) {
  Button::OnPointerDown(e);
  _pressed = true;
  // Each press is timed from its own start: time left over from a press that slid off the
  // button must not turn the next tap into a reset.
  if (LM::inst) LM::inst->undoPressTimer = 0;
}

void UILongPressButton::OnPointerUp(PointerEventData* e) {
  Button::OnPointerUp(e);
  _pressed = false;
}

void UILongPressButton::OnPointerExit(PointerEventData& e) {
  Button::OnPointerExit(e);
  _pressed = false;
}

void UILongPressButton::Update() {
  LM* lm = LM::inst;
  if (!_pressed || !lm) return;
  lm->undoPressTimer += scene().time().unscaledDeltaTime;
  const InputState& in = GameInput();
  if (in.touchPressureSupported()) {
    // On a pressure screen only a hard press resets; holding does not.
    float pressure = in.pointer().pressure;
    if (pressure > kDeepPressPressure) {
      Log::Info("Pressure.... " + std::to_string(pressure));
      _pressed = false;
      lm->undoPressTimer = 0;
      lm->deepPress = true;
      lm->Undo();
    }
    return;
  }
  if (lm->undoPressTimer > kLongPressSeconds) {
    _pressed = false;
    lm->Undo();
  }
}

void UIButtonSFX::OnPointerDown(PointerEventData& e) {
  Button::OnPointerDown(e);
  _pressed = true;
  PlaySound(SFXType::UI_BUTTON_DOWN);
}

void UIButtonSFX::OnPointerUp(PointerEventData* e) {
  Button::OnPointerUp(e);
  if (_pressed) PlaySound(SFXType::UI_BUTTON_UP);
  _pressed = false;
}

void UIButtonSFX::OnPointerExit(PointerEventData& e) {
  Button::OnPointerExit(e);
  _pressed = false;
}

}  // namespace brevant
