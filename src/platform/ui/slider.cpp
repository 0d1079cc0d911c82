// The slider's value, its looks and its pointer and navigation input.
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace brevant {

// Keeps one value between two ends and mirrors it in the anchors of a fill and a handle. Presses,
// drags and navigation steps end in SetValue, which limits and stores the value, redraws and then
// tells listeners. The normalised value runs from 0 at minValue to 1 at maxValue whatever the
// direction; a reversed slider flips it on the way to and from the screen. Equal ends read as 0,
// which avoids a division by zero.
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n, bool notify) {
  SetValue(minValue + (maxValue - minValue) * Clamp01(n), notify);
}

float Slider::stepSize() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }

void Slider::SetValue(float v, bool notify) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  if (v == value_) {
    // Redrawn even so, since the ends or the direction may have changed; listeners are not told.
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  // Right to left at 0.3, the handle sits at 0.7 and the fill spans 0.7 to 1.
  if (reversed()) n = 1 - n;
  int axis = horizontal() ? 0 : 1;
  auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (fillRect) {
    // The fill grows from the slider's start edge.
    set(fillRect->anchorMin, reversed() ? n : 0);
    set(fillRect->anchorMax, reversed() ? 1 : n);
  }
  if (handleRect) {
    set(handleRect->anchorMin, n);
    set(handleRect->anchorMax, n);
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The track is the rectangle the handle (or the fill) moves in.
  RectTransform* moving = handleRect ? handleRect : fillRect;
  Transform* parent = moving ? moving->transform().parent() : nullptr;
  RectTransform* track = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (!track) track = gameObject().GetComponent<RectTransform>();
  if (!track) return;
  Rect r = track->ScreenRect();
  float n = horizontal() ? (r.width > 0 ? (screen.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (screen.y - r.y) / r.height : 0);
  n = Clamp01(n);
  // On a right-to-left track from x 100 with width 200, a pointer at 150 gives 0.25 and so a
  // normalised value of 0.75, which UpdateVisuals draws back at 0.25, under the pointer.
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (e.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable())
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable())
    SetFromPointer(e.position);
}

void Slider::OnMove(AxisEventData& e) {
  if (!isActiveAndEnabled() || !IsInteractable()) {
    Selectable::OnMove(e);
    return;
  }
  // Along the slider the value steps; across it, navigation moves on.
  float sign = 0;
  if (horizontal())
    sign = e.moveDir == MoveDirection::Right  ? 1.0f
           : e.moveDir == MoveDirection::Left ? -1.0f
                                              : 0.0f;
  else
    sign = e.moveDir == MoveDirection::Up ? 1.0f : e.moveDir == MoveDirection::Down ? -1.0f : 0.0f;
  if (sign == 0) {
    Selectable::OnMove(e);
    return;
  }
  if (reversed()) sign = -sign;
  SetValue(value_ + sign * stepSize());
  e.Use();
}

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(fillRect);
  map.Remap(handleRect);
}

}  // namespace brevant
