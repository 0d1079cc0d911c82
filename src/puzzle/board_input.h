// The board's state for its two gestures: dragging a shape from the palette and
// swiping the current shape over an edge.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "puzzle/swipe_gesture.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Camera;
class Shape;
class Transform;

struct BoardInput {
  bool isDragging = false;
  Vector2 startDragPosition;
  Vector2 currentDragDelta;
  Vector2 fpos;
  float currentDragMagnitude = 0;
  float dragThreshold = 50;
  bool dragLocked = false;
  ShapeMoveDirection currentSwipeDirection = ShapeMoveDirection::None;
  float clamp = 0;
  bool forceDragRelease = false;
  Transform* worldFinger = nullptr;
  Transform* worldFingerPos = nullptr;
  Vector3 temp, dir;
  Shape* draggingShape = nullptr;
  Vector3 draggingShapeOriginalPosition;
  Transform* draggingShapeHolder = nullptr;  // the slot holder the shape was picked from
  std::vector<Vector3> validDropSpots;
  bool hasDropSpot = false;
  Vector3 dropSpot;
  // The pointer of a drag is over the ground: the dragged shape floats over the board.
  bool dragOverGround = false;
  float touchOffset = 0;
  double lastDragSound = -1e9;
  Camera* camera = nullptr;
  Camera* paletteCamera = nullptr;
  // The pointer went down on the UI (a HUD button): the press is the UI's until it is let go.
  bool pressOnUi = false;
  // The swipe under way, measured in real time and in proportion to the screen; the fields above
  // (magnitude, threshold, lock) follow it for those who read them.
  SwipeGesture swipe;
};

// A dragged shape snaps to a drop spot when the pointer, or the shape riding above it, comes
// within this share of the screen's short side of the spot: about 8 mm on a phone, the width of a
// fingertip's contact, so a finger aimed at a spot takes it. It lets go again only beyond
// kDropHoldFactor times that distance, so it does not flicker on the edge.
inline constexpr float kDropSnapShare = 0.12f, kDropHoldFactor = 1.2f;
// A dragged shape hovers this high over the board (in cells), so the footprint it will lay shows
// on the cells under it; it comes down on them when let go.
inline constexpr float kDragHover = 0.8f;

// The roll direction of a swipe, from a = atan2(x, y) of its screen direction (0 straight up,
// positive to the right). The edges sit at 1.5 and 3 radians, so a swipe exactly to the right is
// Back and one exactly down is Left.
ShapeMoveDirection SwipeDirectionForAngle(float a);

}  // namespace brevant
