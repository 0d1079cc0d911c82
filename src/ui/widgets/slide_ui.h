// One sub-page of a panel that slides and fades in or out; pages are switched in pairs.
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class RectTransform;
class UIKey;

class SlideUI : public ComponentOf<SlideUI> {
 public:
  static constexpr float kSlideSeconds = 0.5f;
  // The page that is fully open, or null.
  static inline SlideUI* current = nullptr;

  RectTransform* slider = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  UIKey* defaultKey = nullptr;  // selected in the current container when the page has opened
  Vector2 slideIn, slideOut;

  // Holds the UI input block until a page has opened.
  void Slide(bool open);
  void TurnOn();
  void TurnOff();

  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
