// The UI tree in drawing order, with canvas groups and rectangle masks applied on the way down.
#include "platform/ui/ui_tree_walk.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"

namespace brevant {
namespace {

bool IsRootCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Walk(const GameObject& object, UiNodeContext context,
          const std::function<void(const GameObject&, const RectTransform*, const UiNodeContext&)>& visit) {
  if (!object.activeSelf() || object.destroyed()) return;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    if (g->ignoreParentGroups) {
      context.alpha = 1;
      context.interactable = context.blocksRaycasts = true;
    }
    context.alpha *= g->alpha;
    context.interactable = context.interactable && g->interactable;
    context.blocksRaycasts = context.blocksRaycasts && g->blocksRaycasts;
  }
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (rect) {
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    if (mask && mask->enabled()) {
      context.clip = context.clip.Intersect(rect->ScreenRect());
      context.clipped = true;
    }
  }
  visit(object, rect, context);
  for (const Transform* child : object.transform().children()) Walk(child->gameObject(), context, visit);
}

}  // namespace

std::vector<const Canvas*> RootCanvases(const Scene& scene) {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : scene.FindComponents<Canvas>())
    if (c->isActiveAndEnabled() && IsRootCanvas(*c)) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

void WalkUiTree(const GameObject& root,
                const std::function<void(const GameObject&, const RectTransform*, const UiNodeContext&)>& visit) {
  if (!root.activeInHierarchy()) return;
  Walk(root, UiNodeContext{}, visit);
}

}  // namespace brevant
