// A UI rectangle: anchors in its parent rectangle, a position from them, a size and a pivot.
#pragma once

#include "platform/math/geometry.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Canvas;

class RectTransform : public ComponentOf<RectTransform> {
 public:
  // Corners of the anchor box as fractions of the parent rectangle (0,0 bottom left).
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  // The pivot's offset from its reference point in the anchor box, in canvas units.
  Vector2 anchoredPosition;
  // Size added to the anchor box's size: the full size when both anchors are the same point.
  Vector2 sizeDelta{100, 100};
  // The point of the rectangle that sits at the anchored position (0,0 bottom left, 1,1 top right).
  Vector2 pivot{0.5f, 0.5f};

  // Stretch to fill the parent rectangle, inset by `inset` on every side.
  void Stretch(float inset = 0);

  // The rectangle in canvas units (origin at the canvas's bottom left). The parent rectangle is
  // the nearest ancestor's RectTransform, or the canvas when the nearest is the canvas itself.
  Rect CanvasRect() const;
  // The canvas this rectangle is drawn on (the nearest ancestor canvas, itself included).
  Canvas* canvas() const;
  // The rectangle in screen pixels (origin bottom left).
  Rect ScreenRect() const;
  // Moves the rectangle so its pivot sits on a screen point (pixels, origin bottom left).
  void SetScreenPosition(Vector2 screen);

  // Places a rectangle of this layout inside `parent` (both in the same units).
  Rect Resolve(const Rect& parent) const;
  // The object's scale (x, y) grows or shrinks its rectangle about the pivot; children are laid
  // out in the scaled rectangle, their own sizes unscaled (enough for a pulsing badge).
  Rect ScaledAboutPivot(const Rect& r) const;
};

}  // namespace brevant
