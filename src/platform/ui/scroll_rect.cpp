// Scroll view movement: drags, wheel steps, inertia and the bounds of the content.
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace brevant {

RectTransform* ScrollRect::view() const {
  return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

float ScrollRect::PixelsPerUnit() const {
  RectTransform* r = content ? content : view();
  Canvas* c = r ? r->canvas() : nullptr;
  return c ? c->scaleFactor() : 1.0f;
}

void ScrollRect::Limits(Vector2& min, Vector2& max) const {
  min = max = content ? content->anchoredPosition : Vector2{};
  RectTransform* v = view();
  if (!content || !v) return;
  Rect c = content->CanvasRect(), w = v->CanvasRect();
  // Moving the content by d moves its rectangle by d: keep the viewport covered where it can be,
  // and the content's top (or left) edge at the viewport's when the content is smaller.
  Vector2 at = content->anchoredPosition;
  float slackX = std::max(0.0f, c.width - w.width), slackY = std::max(0.0f, c.height - w.height);
  float leftAligned = at.x + (w.x - c.x);  // content's left edge on the viewport's
  float topAligned = at.y + (w.yMax() - c.yMax());
  min = {leftAligned - slackX, topAligned};
  max = {leftAligned, topAligned + slackY};
}

void ScrollRect::MoveContentTo(Vector2 anchored) {
  if (!content) return;
  Vector2 min, max;
  Limits(min, max);
  Vector2 p = content->anchoredPosition;
  if (horizontal) p.x = Clamp(anchored.x, min.x, max.x);
  if (vertical) p.y = Clamp(anchored.y, min.y, max.y);
  if (p == content->anchoredPosition) return;
  content->anchoredPosition = p;
  onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

float ScrollRect::verticalNormalizedPosition() const {
  if (!content) return 0;
  Vector2 min, max;
  Limits(min, max);
  if (max.y - min.y <= 1e-4f) return 1;
  // At the top end (content lowest) it is 1.
  return Clamp01((max.y - content->anchoredPosition.y) / (max.y - min.y));
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
  if (!content) return;
  Vector2 min, max;
  Limits(min, max);
  MoveContentTo({content->anchoredPosition.x, max.y - Clamp01(n) * (max.y - min.y)});
}

float ScrollRect::horizontalNormalizedPosition() const {
  if (!content) return 0;
  Vector2 min, max;
  Limits(min, max);
  if (max.x - min.x <= 1e-4f) return 0;
  return Clamp01((max.x - content->anchoredPosition.x) / (max.x - min.x));
}

void ScrollRect::SetHorizontalNormalizedPosition(float n) {
  if (!content) return;
  Vector2 min, max;
  Limits(min, max);
  MoveContentTo({max.x - Clamp01(n) * (max.x - min.x), content->anchoredPosition.y});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != PointerButton::Left || !content || !isActiveAndEnabled()) return;
  dragging_ = true;
  // From the press, so the content stays under the finger over the drag threshold too.
  pointerStart_ = e.pressPosition;
  contentStart_ = content->anchoredPosition;
  previousPosition_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vector2 moved = (e.position - pointerStart_) / PixelsPerUnit();
  MoveContentTo(contentStart_ + moved);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content || !isActiveAndEnabled()) return;
  Vector2 d = e.scrollDelta;
  // A wheel turned away shows what is above: the content moves down.
  if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d = {0, d.x};
  if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d = {d.y, 0};
  velocity_ = {};
  MoveContentTo(content->anchoredPosition + Vector2{d.x, -d.y} * scrollSensitivity);
}

void ScrollRect::Update() {
  if (!content) return;
  float dt = scene().time().unscaledDeltaTime;
  if (dt <= 0) return;
  if (dragging_) {
    // The speed of the last frames, for the glide after letting go.
    Vector2 now = content->anchoredPosition;
    velocity_ = Lerp(velocity_, (now - previousPosition_) / dt, dt * 10);
    previousPosition_ = now;
    return;
  }
  if (!inertia || velocity_.SqrMagnitude() < 1) {
    velocity_ = {};
    return;
  }
  velocity_ = velocity_ * std::pow(decelerationRate, dt);
  Vector2 before = content->anchoredPosition;
  MoveContentTo(before + velocity_ * dt);
  // Against a bound the glide stops.
  if (horizontal && content->anchoredPosition.x == before.x) velocity_.x = 0;
  if (vertical && content->anchoredPosition.y == before.y) velocity_.y = 0;
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  map.Remap(content);
  map.Remap(viewport);
}

}  // namespace brevant
