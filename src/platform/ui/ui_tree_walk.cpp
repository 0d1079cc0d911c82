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

// Finds a scene's root canvases and visits the active objects below one of them depth first,
// parents before children. Walk takes its context by value, so what a group or mask changes
// reaches the object's descendants but not its siblings. Rectangles are resolved in canvas units
// from the parent's and turned into screen pixels with the scale that WalkUiTree sets at the root.
bool IsRootCanvas(const Canvas& c) {
  for (const Transform* t = c.transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

void Walk(const GameObject& object, UiNodeContext context, Rect parentCanvasRect,
          const std::function<void(const GameObject&, const RectTransform*, const UiNodeContext&)>&
              visit) {
  if (!object.activeSelf() || object.destroyed()) return;
  const RectTransform* rect = nullptr;
  bool masked = false;
  // One pass over the components: groups, the rectangle and a mask.
  for (const auto& c : object.components()) {
    if (c->destroyed()) continue;
    if (auto* g = dynamic_cast<const CanvasGroup*>(c.get())) {
      if (!g->enabled()) continue;
      if (g->ignoreParentGroups) {
        context.alpha = 1;
        context.interactable = context.blocksRaycasts = true;
      }
      context.alpha *= g->alpha;
      context.interactable = context.interactable && g->interactable;
      context.blocksRaycasts = context.blocksRaycasts && g->blocksRaycasts;
    } else if (auto* r = dynamic_cast<const RectTransform*>(c.get())) {
      rect = r;
    } else if (auto* m = dynamic_cast<const RectMask2D*>(c.get())) {
      masked = m->enabled();
    }
  }
  Rect canvasRect = parentCanvasRect;
  // A canvas covers its whole canvas whatever its own layout says, as RectTransform::CanvasRect has
  // it.
  if (const Canvas* own = object.GetComponent<Canvas>()) canvasRect = own->rect();
  else if (rect) canvasRect = rect->ScaledAboutPivot(rect->Resolve(parentCanvasRect));
  context.screenRect = {canvasRect.x * context.scale, canvasRect.y * context.scale,
                        canvasRect.width * context.scale, canvasRect.height * context.scale};
  if (rect && masked) {
    context.clip = context.clip.Intersect(context.screenRect);
    context.clipped = true;
  }
  visit(object, rect, context);
  for (const Transform* child : object.transform().children())
    Walk(child->gameObject(), context, canvasRect, visit);
}

}  // namespace

std::vector<const Canvas*> RootCanvases(const Scene& scene, const Camera* camera) {
  std::vector<const Canvas*> roots;
  for (const Canvas* c : Canvas::enabledCanvases())
    if (&c->scene() == &scene && c->worldCamera == camera && c->isActiveAndEnabled() &&
        IsRootCanvas(*c))
      roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

void WalkUiTree(const GameObject& root,
                const std::function<void(const GameObject&, const RectTransform*,
                                         const UiNodeContext&)>& visit) {
  if (!root.activeInHierarchy()) return;
  const Canvas* canvas = root.GetComponent<Canvas>();
  UiNodeContext context;
  context.scale = canvas ? canvas->scaleFactor() : 1;
  Walk(root, context, canvas ? canvas->rect() : Rect{}, visit);
}

}  // namespace brevant
