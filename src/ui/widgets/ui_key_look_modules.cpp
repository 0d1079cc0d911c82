// The colour, forwarding and show-while-selected key modules.
#include "ui/widgets/ui_key_look_modules.h"

#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/play_sound.h"
#include "ui/widgets/ui_key.h"

namespace brevant {

void UIKeyModule_ChangeColour::FadeTo(Color c) {
  if (!targetImage) return;
  Tween::CancelGraphic(*targetImage);
  if (fadeTime <= 0) {
    targetImage->color = c;
    return;
  }
  Tween::GraphicColor(*targetImage, c, fadeTime).SetUnscaled();
}

void UIKeyModule_ChangeColour::OnSelectStateChanged(bool state) {
  if (key && key->disabled) return;
  FadeTo(state ? highlightedColor : standardColour);
}

void UIKeyModule_ChangeColour::SetDisabled(bool state) {
  FadeTo(state ? disabledColor : standardColour);
}

void UIKeyModule_ChangeColour::OnClicked(bool state) {
  if (state && !(key && key->disabled)) PlaySound(SFXType::UI_BUTTON_DOWN);
}

void UIKeyModule_ChangeColour::OnFiredSubmitEvent() { PlaySound(SFXType::UI_BUTTON_UP); }

void UIKeyModule_ChangeColour::Reset() {
  if (!targetImage) targetImage = gameObject().GetComponent<Image>();
}

void UIKeyModule_ChangeColour::RemapReferences(const CloneMap& map) {
  UIKeyModule::RemapReferences(map);
  map.Remap(targetImage);
}

void UIKeyModule_DisableColour::SetDisabled(bool state) {
  if (targetImage) targetImage->color = state ? disabledColour : enabledColour;
}

void UIKeyModule_DisableColour::Reset() {
  if (!targetImage) targetImage = gameObject().GetComponent<Image>();
}

void UIKeyModule_DisableColour::RemapReferences(const CloneMap& map) {
  UIKeyModule::RemapReferences(map);
  map.Remap(targetImage);
}

void UIKeyModule_ToggleObject::OnSelectStateChanged(bool state) {
  if (toggleObject) toggleObject->SetActive(state);
}

void UIKeyModule_ToggleObject::RemapReferences(const CloneMap& map) {
  UIKeyModule::RemapReferences(map);
  map.Remap(toggleObject);
}

}  // namespace brevant
