// Tweens of UI parts: a canvas group's alpha, a rectangle's anchored position, a graphic's colour
// or tint. Each targets its own component, so stopping one leaves the object's other tweens be.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/tween/tween_engine.h"

namespace brevant {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;

namespace Tween {
TweenRef Alpha(CanvasGroup& group, float to, float duration);
TweenRef AnchoredPosition(RectTransform& rect, Vector2 to, float duration);
// `graphic` is a component (an image or a text); its colour, alpha included.
TweenRef GraphicColor(Graphic& graphic, Color to, float duration);
TweenRef GraphicTint(Graphic& graphic, Color to, float duration);
// Stops the tweens of one of the components above, where they are.
void CancelComponent(const Component& component);
void CancelGraphic(const Graphic& graphic);
bool IsTweeningComponent(const Component& component);
}  // namespace Tween

}  // namespace brevant
