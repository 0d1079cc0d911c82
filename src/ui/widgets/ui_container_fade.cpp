// The fading container's transition.
#include "ui/widgets/ui_container_fade.h"

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "ui/widgets/halvor_input_module.h"

namespace brevant {

void UIContainer_Fade::OnEnable() {
  if (useSlide && sliderect) sliderect->anchoredPosition = slidePositionOut;
}

void UIContainer_Fade::OnDisable() {
  // A transition cut short by the object going away must not keep input blocked.
  if (HalvorInputModule::inst) HalvorInputModule::inst->ReleaseInput(this);
  fade_ = 0;
}

void UIContainer_Fade::OnSelectStateChanged(bool state) {
  if ((!useSlide && !_canvasGroup) || !root || !isActiveAndEnabled()) {
    UIContainer::OnSelectStateChanged(state);
    return;
  }
  if (HalvorInputModule::inst) HalvorInputModule::inst->BlockForTransition(this);
  if (blockFade) return;
  // One transition at a time: two opposite fades at once would pull the alpha both ways and
  // never finish, leaving input blocked.
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeNow(state));
}

Routine UIContainer_Fade::FadeNow(bool state) {
  root->SetActive(true);
  const float target = state ? 1.0f : 0.0f;
  if (_canvasGroup) {
    _canvasGroup->interactable = false;
    _canvasGroup->alpha = 1 - target;
  }
  if (useSlide && sliderect) {
    Tween::CancelComponent(*sliderect);
    Tween::AnchoredPosition(*sliderect, state ? slidePositionIn : slidePositionOut, slideTime)
        .SetEase(state ? Ease::OutQuad : Ease::InQuad);
  }
  float elapsed = 0;
  while ((_canvasGroup && _canvasGroup->alpha != target) || elapsed < slideTime) {
    float dt = scene().time().deltaTime;
    if (_canvasGroup) _canvasGroup->alpha = MoveTowards(_canvasGroup->alpha, target, 3 * dt);
    elapsed += dt;
    co_await NextFrame();
  }
  if (_canvasGroup) _canvasGroup->interactable = state;
  if (!useSlide && !state && HalvorInputModule::inst) HalvorInputModule::inst->ReleaseInput(this);
  fade_ = 0;
  UIContainer::OnSelectStateChanged(state);
}

void UIContainer_Fade::RemapReferences(const CloneMap& map) {
  UIContainer::RemapReferences(map);
  map.Remap(_canvasGroup);
  map.Remap(sliderect);
}

}  // namespace brevant
