// What the UI event system hands to widgets: pointer, navigation and plain event data.
#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace brevant {

class GameObject;

enum class MoveDirection { Left, Up, Right, Down, None };

// One UI graphic under a screen point.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Vector2 screenPosition;
  int sortingOrder = 0;  // of its root canvas
  int drawOrder = 0;     // place in its canvas's drawing order: higher is drawn later, on top
  bool isValid() const { return gameObject != nullptr; }
};

struct BaseEventData {
  bool used = false;
  void Use() { used = true; }
  virtual ~BaseEventData() = default;
};

enum class PointerButton { Left, Right, Middle };

// One pointer (the mouse or the first finger) as the input module tracks it from frame to frame.
struct PointerEventData : BaseEventData {
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 delta;          // since the last frame
  Vector2 pressPosition;  // where the press began
  Vector2 scrollDelta;    // wheel steps this frame
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  GameObject* pointerEnter = nullptr;     // the object the pointer is over (the deepest entered)
  GameObject* pointerPress = nullptr;     // the object that took the press
  GameObject* lastPress = nullptr;        // the press before, for click counting
  GameObject* rawPointerPress = nullptr;  // the object hit when pressed, handler or not
  GameObject* pointerDrag = nullptr;      // the object that takes drag events
  std::vector<GameObject*> hovered;       // every object entered, deepest first
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = -1e9;  // unscaled seconds

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 1e-12f; }
};

// A navigation press: the direction of arrows, a stick or a pad.
struct AxisEventData : BaseEventData {
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

}  // namespace brevant
