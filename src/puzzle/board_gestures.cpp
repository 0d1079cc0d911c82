// The board gestures: pick, drag, snap and drop a palette shape; swipe the current shape to roll
// it.
#include <algorithm>
#include <cmath>

#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/event_system.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

ShapeMoveDirection SwipeDirectionForAngle(float a) {
  if (a > 0 && a <= 1.5f) return ShapeMoveDirection::Right;
  if (a > 1.5f && a < 3.0f) return ShapeMoveDirection::Back;
  if (a > -1.5f && a <= 0) return ShapeMoveDirection::Forward;
  return ShapeMoveDirection::Left;
}

namespace {

// The board camera's world point under a screen point, at ground level.
Vector3 GroundPointUnder(const Camera& cam, Vector2 screen) {
  const Ray ray = cam.ScreenPointToRay({screen.x, screen.y, 0});
  if (std::abs(ray.direction.y) < 1e-6f) return {ray.origin.x, 0, ray.origin.z};
  const float t = -ray.origin.y / ray.direction.y;
  return {ray.origin.x + ray.direction.x * t, 0, ray.origin.z + ray.direction.z * t};
}

float ColliderHalfHeight(const Shape& s) {
  return s._collider ? s._collider->bounds().extents.y : 0.5f;
}

}  // namespace

bool Board::PointerBelongsToUi() {
  const PointerState& p = GameInput().pointer();
  EventSystem* es = EventSystem::current();
  if (p.down && !isDragging && es && es->IsPointerOverGameObject()) pressOnUi = true;
  if (!pressOnUi) return false;
  if (!p.held) pressOnUi = false;
  return true;
}

void Board::DragHandler() {
  const PointerState& p = GameInput().pointer();
  if (!camera) return;
  if (p.down && !isDragging) {
    isDragging = true;
    startDragPosition = p.position;
    if (worldFinger) worldFinger->SetPosition(GroundPointUnder(*camera, p.position));
    if (paletteCamera) {
      Ray ray = paletteCamera->ScreenPointToRay({p.position.x, p.position.y, 0});
      if (auto hit = scene().physics().Raycast(ray.origin, ray.direction, 999, palletteShapeMask)) {
        GameObject& o = hit->gameObject();
        draggingShape = o.GetComponent<Shape>();
        if (!draggingShape && o.transform().parent())
          draggingShape = o.transform().parent()->gameObject().GetComponent<Shape>();
      }
    }
    if (draggingShape) PickUpShape(*draggingShape);
  }
  if (p.up && isDragging) {
    touchOffset = 0;
    isDragging = false;
    dragLocked = false;
    if (draggingShape && hasDropSpot) {
      PlaceDraggedShape();
    } else if (draggingShape) {
      Log::Info("Board - gesture failed: a shape let go away from every drop spot");
      ReturnDraggedShape();
    }
    draggingShape = nullptr;
    hasDropSpot = false;
  }
  if (p.held && draggingShape) {
    Shape& s = *draggingShape;
    float dt = Time::deltaTime();
    Vector3 h{0, ColliderHalfHeight(s) + kDragHover, 0};
    Vector3 target = s.transform().position();
    // The shape rides 0.4 inch above the pointer, where a finger does not hide it.
    float lift = 0.4f * GameInput().screenDpi() * touchOffset;
    const Vector2 lifted{p.position.x, p.position.y + lift};
    Ray ray = camera->ScreenPointToRay({lifted.x, lifted.y, 0});
    dragOverGround = false;
    if (auto hit = scene().physics().Raycast(ray.origin, ray.direction, 999, groundMask)) {
      touchOffset = Clamp(touchOffset + dt * 15, 0, 1);
      target = hit->point + h;
      dragOverGround = true;
    }
    const bool wasSnapped = hasDropSpot;
    const Vector3 oldSpot = dropSpot;
    FindDropSpot(s, p.position, lifted, {target.x, 0, target.z});
    if (!wasSnapped && hasDropSpot) {
      Tween::Cancel(s.gameObject());
      s.transform().SetLocalScale({1, 1, 1});
      SnapDraggedShape();
    } else if (wasSnapped && !hasDropSpot) {
      if (s.internalFacesRoot) s.internalFacesRoot->gameObject().SetActive(false);
      ResetPossibleMoves(false);
    } else if (wasSnapped && hasDropSpot && !(dropSpot == oldSpot)) {
      SnapDraggedShape();
    }
    if (hasDropSpot) MoveDraggedShapeToSpot(dt);
    else s.transform().SetPosition(Lerp(s.transform().position(), target, dt * 20));
  }
}

void Board::FindDropSpot(Shape& s, Vector2 pointer, Vector2 lifted, Vector3 shapeGround) {
  // Judged at full size, as the shape lands: it may still be growing from its palette size.
  const Vector3 scale = s.transform().localScale();
  s.transform().SetLocalScale({1, 1, 1});
  const float hold = hasDropSpot ? kDropHoldFactor : 1;
  const float shortSide =
      static_cast<float>(std::min(Camera::screenWidth(), Camera::screenHeight()));
  const float radius = kDropSnapShare * shortSide * hold;
  // Within reach of the shape's own size on the ground too, for a board drawn small.
  const float reach = s.GetMaxBoundsExtents() * 2.0f * hold;
  // The shape riding above the pointer is what the player sees and aims; only when it is near no
  // spot does the pointer itself count (a mouse aimed straight at a spot).
  bool found = false;
  for (const bool byShape : {true, false}) {
    const Vector2 aim = byShape ? lifted : pointer;
    const Vector3 from = byShape ? shapeGround : GroundPointUnder(*camera, pointer);
    float best = 1e9f;
    for (Vector3 spot : validDropSpots) {
      const Vector3 at = camera->WorldToScreenPoint(spot);
      const float near = (aim - Vector2{at.x, at.y}).Magnitude();
      if (near >= best || (near >= radius && Distance(from, spot) >= reach)) continue;
      // Which way round the shape lands follows from where it is beside the spot.
      Vector3 offset{0, 0, 0};
      if (!s.CheckPlacement(spot, from, offset)) continue;
      dropSpot = spot + offset;
      found = true;
      best = near;
    }
    if (found) break;
  }
  s.transform().SetLocalScale(scale);
  hasDropSpot = found;
}

void Board::PickUpShape(Shape& s) {
  draggingShape = &s;
  s.transform().SetRotation(Quaternion::Identity());
  draggingShapeOriginalPosition = s.transform().localPosition();
  draggingShapeHolder = s.transform().parent();
  Tween::Cancel(s.gameObject());
  s.SetLayer(Layers::NameToLayer(SHAPES_LAYER), nullptr);
  Tween::Scale(s.gameObject(), {1, 1, 1}, 0.5f);
  validDropSpots.clear();
  if (moveCount == 0 && currentHole && currentHole->startPosition)
    validDropSpots.push_back(currentHole->startPosition->position());
  if (currentShape)
    for (Transform* t : currentShape->lastDetatched) validDropSpots.push_back(t->position());
  s.transform().SetParent(nullptr, true);
  ShowPalette(false);
  PlaySound(SFXType::PIECE_GRABBED);
}

void Board::SnapDraggedShape() {
  if (!draggingShape) return;
  Shape& s = *draggingShape;
  Vector3 h{0, ColliderHalfHeight(s), 0};
  Vector3 keepPos = s.transform().position();
  Vector3 keepScale = s.transform().localScale();
  s.transform().SetLocalScale({1, 1, 1});
  s.transform().SetPosition(dropSpot + h);
  if (s.internalFacesRoot) s.internalFacesRoot->gameObject().SetActive(true);
  s.CalculateValidMoves_Height(false, true);
  s.transform().SetPosition(keepPos);
  s.transform().SetLocalScale(keepScale);
  double now = Time::time();
  if (now - lastDragSound > 0.5) {
    PlaySound(SFXType::PIECE_PLACED);
    lastDragSound = now;
  }
}

void Board::MoveDraggedShapeToSpot(float deltaTime) {
  if (!draggingShape) return;
  Transform& t = draggingShape->transform();
  const Vector3 above{0, ColliderHalfHeight(*draggingShape) + kDragHover, 0};
  t.SetPosition(Lerp(t.position(), dropSpot + above, deltaTime * 10));
}

void Board::PlaceDraggedShape() {
  Shape* s = draggingShape;
  if (!s) return;
  s->transform().SetPosition(dropSpot + Vector3{0, ColliderHalfHeight(*s), 0});
  draggingShape = nullptr;  // placed: the board no longer treats it as dragged
  hasDropSpot = false;
  SetCurrentShape(s);
  PlaySound(SFXType::PIECE_PLACED_LETGO);
  Raise(events.undoCountChanged);
  Raise(events.shapePlaced);
  // The hole-2 prompt pointed at where this shape was to go: it has been followed.
  if (currentHole && currentHole->holeType == GameType::Campaign && currentHole->hole == 2)
    Raise(events.nextDropPromptDone);
  // Put down over the end tile where its footprint lays nothing: no win, and the player is told.
  if (currentHole && currentHole->endPosition && !s->CheckWin() &&
      s->StandsOn(currentHole->endPosition->position()))
    Raise(events.standingOnEnd, currentHole->endPosition);
}

void Board::ReturnDraggedShape() {
  if (!draggingShape) return;
  Shape& s = *draggingShape;
  Tween::Cancel(s.gameObject());
  if (draggingShapeHolder) s.transform().SetParent(draggingShapeHolder, true);
  Tween::MoveLocal(s.gameObject(), draggingShapeOriginalPosition, 0.5f);
  Tween::Scale(s.gameObject(), {0.5f, 0.5f, 0.5f}, 0.5f);
  ShowPalette(true);
  // The layer changes back only once the shape is nearly home, so it does not vanish from
  // the board camera on its way.
  GameObject* obj = &s.gameObject();
  Tween::Value(*obj, 0, 1, 0.4f, [](float) {}).OnComplete([obj] {
    if (Shape* back = obj->GetComponent<Shape>(); back && !back->inPlay)
      back->SetLayer(Layers::NameToLayer(PALLETTE_SHAPES_LAYER), nullptr);
  });
  if (s.internalFacesRoot) s.internalFacesRoot->gameObject().SetActive(false);
  ResetPossibleMoves(false);
  draggingShape = nullptr;
  hasDropSpot = false;
}

void Board::SwipeHandler() {
  const PointerState& p = GameInput().pointer();
  if (!camera || !currentShape) return;
  Shape& shape = *currentShape;
  const float w = static_cast<float>(Camera::screenWidth()),
              hgt = static_cast<float>(Camera::screenHeight());
  // Real time, not frames: the same finger movement is the same swipe at any frame rate.
  const double now = scene().time().unscaledTime;
  if (p.down && !isDragging) {
    isDragging = true;
    startDragPosition = p.position;
    swipe = SwipeGesture(SwipeMetrics::ForScreen(w, hgt));
    swipe.Begin(p.position, now);
    if (worldFinger) worldFinger->SetPosition(GroundPointUnder(*camera, p.position));
    bool insideX = p.position.x > 0 && p.position.x < w;
    bool insideY = p.position.y > 0.05f * hgt && p.position.y < 0.95f * hgt;
    if (!insideX || !insideY) forceDragRelease = true;
  }
  if (isDragging) swipe.Track(p.position, now);
  if (p.up && isDragging) {
    // A flick quick enough to travel the whole way within one frame locks at its release.
    if (!dragLocked && !forceDragRelease && swipe.ReadyToLock()) LockSwipe();
    if (dragLocked && !forceDragRelease) {
      fpos = p.position;
      currentDragDelta = fpos - startDragPosition;
      const bool completes = swipe.Completes();
      if (shape.isRolling) shape.LetgoRealtimeRotate(completes ? 1 : 2);
      else if (completes) shape.Unfold(currentSwipeDirection, 0.33f);
      if (!completes) {
        Log::Info("Board - gesture failed: a swipe fell short of a roll");
        Raise(events.rollFellShort);
      }
    }
    currentSwipeDirection = ShapeMoveDirection::None;
    isDragging = false;
    dragLocked = false;
  }
  if (forceDragRelease) {
    if (p.held) return;
    forceDragRelease = false;
  }
  if (!isDragging) return;
  dragThreshold = swipe.metrics().lockDistance;
  fpos = p.position;
  currentDragDelta = fpos - startDragPosition;
  if (dragLocked) {
    currentDragMagnitude = swipe.Travel();
    // The shape follows the finger towards its edge; a blocked direction flashes once and voids
    // the swipe until the finger is lifted.
    if (!shape.RealTimeRotate(currentSwipeDirection, swipe.Tilt(), true)) {
      Log::Info("Board - gesture failed: a swipe towards a blocked way");
      forceDragRelease = true;
    }
  } else {
    currentDragMagnitude = Clamp(currentDragDelta.Magnitude(), 0, 1000);
    if (swipe.ReadyToLock()) LockSwipe();
  }
}

void Board::LockSwipe() {
  const Vector2 n = swipe.Delta().Normalized();
  currentSwipeDirection = SwipeDirectionForAngle(std::atan2(n.x, n.y));
  dragLocked = true;
  // From now on the swipe is measured along the screen image of the roll's world direction, from
  // the ground point under the press.
  const Vector3 origin =
      worldFinger ? worldFinger->position() : GroundPointUnder(*camera, startDragPosition);
  const Vector3 a = camera->WorldToScreenPoint(origin);
  const Vector3 b = camera->WorldToScreenPoint(origin + GetDirection(currentSwipeDirection));
  swipe.Lock({b.x - a.x, b.y - a.y});
  if (worldFinger)
    worldFinger->SetRotation(Quaternion::LookRotation(GetDirection(currentSwipeDirection)));
  clamp = 1;
  currentDragMagnitude = swipe.Travel();
}

}  // namespace brevant
