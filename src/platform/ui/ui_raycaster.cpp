// UI pointer hits, walking each canvas in drawing order.
#include "platform/ui/ui_raycaster.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tree_walk.h"

namespace brevant {

void RaycastUI(const Scene& scene, Vector2 p, std::vector<RaycastResult>& hits) {
  hits.clear();
  for (const Canvas* canvas : RootCanvases(scene)) {
    int order = 0;
    WalkUiTree(canvas->gameObject(),
               [&](const GameObject& o, const RectTransform* rect, const UiNodeContext& ctx) {
                 ++order;
                 if (!rect || !ctx.blocksRaycasts) return;
                 if (ctx.clipped && !ctx.clip.Contains(p.x, p.y)) return;
                 bool target = false;
                 for (const auto& c : o.components()) {
                   if (c->destroyed() || !c->enabled()) continue;
                   if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget)
                     target = true;
                 }
                 if (!target || !ctx.screenRect.Contains(p.x, p.y)) return;
                 hits.push_back({const_cast<GameObject*>(&o), p, canvas->sortingOrder, order});
               });
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.drawOrder > b.drawOrder;
  });
}

}  // namespace brevant
