// A group fade and input switch over a UI object and everything under it.
#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween_engine.h"

namespace brevant {

class GameObject;

class CanvasGroup : public ComponentOf<CanvasGroup>, public AlphaTarget {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // Stop here: groups above this one do not apply to what is under it.
  bool ignoreParentGroups = false;

  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
};

// What the groups above an object (its own included) add up to.
struct CanvasGroupEffect {
  float alpha = 1;  // the product of the groups' alphas
  bool interactable = true;
  bool blocksRaycasts = true;
};
CanvasGroupEffect EffectiveCanvasGroup(const GameObject& object);

}  // namespace brevant
