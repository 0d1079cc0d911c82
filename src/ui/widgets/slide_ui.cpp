// Sub-page slides.
#include "ui/widgets/slide_ui.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/play_sound.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_container.h"

namespace brevant {

void SlideUI::Slide(bool open) {
  if (HalvorInputModule::inst) HalvorInputModule::inst->BlockForTransition(this);
  if (open) {
    gameObject().SetActive(true);
    if (slider) {
      Tween::CancelComponent(*slider);
      Tween::AnchoredPosition(*slider, slideIn, kSlideSeconds)
          .SetEase(Ease::OutQuad)
          .OnComplete([this] { TurnOn(); });
    } else {
      TurnOn();
    }
    if (canvasGroup) Tween::Alpha(*canvasGroup, 1, kSlideSeconds);
    PlaySound(SFXType::UI_SETTINGS_SWITCH);
    return;
  }
  if (canvasGroup) canvasGroup->interactable = false;
  if (slider) {
    Tween::CancelComponent(*slider);
    Tween::AnchoredPosition(*slider, slideOut, kSlideSeconds)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { TurnOff(); });
  } else {
    TurnOff();
  }
  if (canvasGroup) Tween::Alpha(*canvasGroup, 0, kSlideSeconds);
}

void SlideUI::TurnOn() {
  UIContainer* c = UIContainer::currentContainer();
  if (defaultKey && c) c->SetSelected(defaultKey);
  if (canvasGroup) canvasGroup->interactable = true;
  // The page closing beside this one is released here too: pages switch in pairs.
  if (HalvorInputModule::inst) HalvorInputModule::inst->ReleaseTransitions();
  current = this;
}

void SlideUI::TurnOff() {
  if (current == this) current = nullptr;
  gameObject().SetActive(false);
}

void SlideUI::OnDestroy() {
  if (current == this) current = nullptr;
  if (HalvorInputModule::inst) HalvorInputModule::inst->ReleaseInput(this);
}

void SlideUI::RemapReferences(const CloneMap& map) {
  map.Remap(slider);
  map.Remap(canvasGroup);
  map.Remap(defaultKey);
}

}  // namespace brevant
