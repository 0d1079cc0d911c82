// A container that fades a canvas group (and may slide a rectangle) while it gains or loses
// focus, holding the UI input block for the length of the transition.
#pragma once

#include "platform/math/vector.h"
#include "ui/widgets/ui_container.h"

namespace brevant {

class CanvasGroup;
class RectTransform;

class UIContainer_Fade : public ComponentOf<UIContainer_Fade, UIContainer> {
 public:
  CanvasGroup* _canvasGroup = nullptr;
  // While set, a focus change runs no transition and leaves the container as it is (a panel
  // stays visible under an overlay it opened).
  bool blockFade = false;
  RectTransform* sliderect = nullptr;
  bool useSlide = false;
  float slideTime = 1;
  Vector2 slidePositionIn, slidePositionOut;  // on screen, off screen

  void OnSelectStateChanged(bool state) override;
  // The transition, a step a frame: alpha moves 3 units a second, and it lasts at least
  // `slideTime` seconds.
  Routine FadeNow(bool state);
  bool fading() const { return fade_ != 0 && IsRoutineRunning(fade_); }

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  RoutineId fade_ = 0;
};

}  // namespace brevant
