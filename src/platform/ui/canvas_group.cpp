// Combining the canvas groups above a UI object.
#include "platform/ui/canvas_group.h"

#include "platform/scene/game_object.h"

namespace brevant {

// Climbs from the object to the root, multiplying alphas and combining the switches so that one
// false wins; disabled groups are skipped before ignoreParentGroups is read, so they cannot end
// the climb.
CanvasGroupEffect EffectiveCanvasGroup(const GameObject& object) {
  CanvasGroupEffect effect;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    const GameObject& o = t->gameObject();
    for (const CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      effect.alpha *= g->alpha;
      effect.interactable = effect.interactable && g->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
      if (g->ignoreParentGroups) return effect;
    }
  }
  return effect;
}

}  // namespace brevant
