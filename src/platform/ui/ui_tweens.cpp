// UI tweens on the scene of the component they animate.
#include "platform/ui/ui_tweens.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant::Tween {
namespace {

// Builds tween states that read and write one property through a pair of closures, and adds them
// to the tween engine of the component's scene. Values travel as four floats: a colour fills all
// four, a position two and an alpha one, with zeros in the rest. The target pointer is the key for
// cancelling and querying, so those calls have to pass the same address that was stored when the
// tween was made.
TweenRef Make(const Component& c, const void* target, std::function<TweenValue()> get,
              std::function<void(const TweenValue&)> set, TweenValue to, float duration) {
  auto s = std::make_unique<TweenState>();
  s->target = target;
  s->owner = &c.gameObject();
  s->get = std::move(get);
  s->set = std::move(set);
  s->to = to;
  s->duration = duration;
  return c.scene().tweens().Add(std::move(s));
}

// The reference cast throws std::bad_cast if the graphic is not also a component, so no null check
// is needed after it.
const Component& AsComponent(const Graphic& g) { return dynamic_cast<const Component&>(g); }

TweenValue FromColor(Color c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const TweenValue& v) { return {v[0], v[1], v[2], v[3]}; }

}  // namespace

TweenRef Alpha(CanvasGroup& group, float to, float duration) {
  CanvasGroup* g = &group;
  return Make(
      group, static_cast<const Component*>(g),
      [g] {
        return TweenValue{g->alpha, 0, 0, 0};
      },
      [g](const TweenValue& v) { g->alpha = v[0]; }, {to, 0, 0, 0}, duration);
}

TweenRef AnchoredPosition(RectTransform& rect, Vector2 to, float duration) {
  RectTransform* r = &rect;
  return Make(
      rect, static_cast<const Component*>(r),
      [r] {
        return TweenValue{r->anchoredPosition.x, r->anchoredPosition.y, 0, 0};
      },
      [r](const TweenValue& v) {
        r->anchoredPosition = {v[0], v[1]};
      },
      {to.x, to.y, 0, 0}, duration);
}

TweenRef GraphicColor(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  return Make(
      AsComponent(graphic), g, [g] { return FromColor(g->color); },
      [g](const TweenValue& v) { g->color = ToColor(v); }, FromColor(to), duration);
}

TweenRef GraphicTint(Graphic& graphic, Color to, float duration) {
  // The tint is its own target, so a colour tween and a tint tween of one graphic both run.
  Graphic* g = &graphic;
  return Make(
      AsComponent(graphic), &g->tint, [g] { return FromColor(g->tint); },
      [g](const TweenValue& v) { g->tint = ToColor(v); }, FromColor(to), duration);
}

void CancelComponent(const Component& component) {
  component.scene().tweens().CancelTarget(&component);
}

void CancelGraphic(const Graphic& graphic) {
  AsComponent(graphic).scene().tweens().CancelTarget(&graphic);
}

bool IsTweeningComponent(const Component& component) {
  return component.scene().tweens().IsTweening(&component);
}

}  // namespace brevant::Tween
