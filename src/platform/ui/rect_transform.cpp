// UI rectangle layout: anchors, pivot and size resolved against the parent rectangle.
#include "platform/ui/rect_transform.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace brevant {

// Works out where a UI rectangle lies by climbing to its canvas and resolving each layout inside
// the one above. CanvasRect recurses through the ancestors and applies Resolve, then
// ScaledAboutPivot, at each level. ScreenRect multiplies the result by the canvas scale, and
// SetScreenPosition goes the other way. Nothing is cached, so a changed anchor or size shows in
// the next call.
void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {-2 * inset, -2 * inset};
}

// In an 800 x 600 parent at the origin, centred anchors and pivot, size 100 x 100 and position
// (10, 0) put the pivot at (410, 300) and the corner at (360, 250).
Rect RectTransform::Resolve(const Rect& parent) const {
  float minX = parent.x + anchorMin.x * parent.width, minY = parent.y + anchorMin.y * parent.height;
  float maxX = parent.x + anchorMax.x * parent.width, maxY = parent.y + anchorMax.y * parent.height;
  float w = maxX - minX + sizeDelta.x, h = maxY - minY + sizeDelta.y;
  float pivotX = minX + (maxX - minX) * pivot.x + anchoredPosition.x;
  float pivotY = minY + (maxY - minY) * pivot.y + anchoredPosition.y;
  return {pivotX - w * pivot.x, pivotY - h * pivot.y, w, h};
}

// The pivot stays put: a width of 100 from x = 0 with pivot 0.5 and scale 2 becomes 200 from x =
// -50.
Rect RectTransform::ScaledAboutPivot(const Rect& r) const {
  Vector3 s = transform().localScale();
  if (s.x == 1 && s.y == 1) return r;
  float px = r.x + r.width * pivot.x, py = r.y + r.height * pivot.y;
  return {px - (px - r.x) * s.x, py - (py - r.y) * s.y, r.width * s.x, r.height * s.y};
}

Rect RectTransform::CanvasRect() const {
  // The canvas object itself covers the whole canvas whatever its own layout says.
  if (Canvas* own = gameObject().GetComponent<Canvas>()) return own->rect();
  Transform* p = transform().parent();
  while (p) {
    if (auto* parentRect = p->gameObject().GetComponent<RectTransform>())
      return ScaledAboutPivot(Resolve(parentRect->CanvasRect()));
    if (auto* c = p->gameObject().GetComponent<Canvas>())
      return ScaledAboutPivot(Resolve(c->rect()));
    p = p->parent();
  }
  return ScaledAboutPivot(Resolve({0, 0, 0, 0}));
}

Canvas* RectTransform::canvas() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
  return nullptr;
}

void RectTransform::SetScreenPosition(Vector2 screen) {
  Canvas* c = canvas();
  float s = c ? c->scaleFactor() : 1;
  Vector2 target = screen / s;
  // Where the pivot is now, in canvas units; the difference moves the anchored position.
  Rect now = CanvasRect();
  Vector2 pivotNow{now.x + now.width * pivot.x, now.y + now.height * pivot.y};
  // Scaling leaves the pivot in place, so the difference can be added as it is. At canvas scale 2,
  // screen x 400 is 200 in canvas units; a pivot at 150 moves by 50.
  anchoredPosition += target - pivotNow;
}

Rect RectTransform::ScreenRect() const {
  Rect r = CanvasRect();
  Canvas* c = canvas();
  float s = c ? c->scaleFactor() : 1;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace brevant
