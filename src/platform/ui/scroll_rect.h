// A scroll view: content larger than its viewport, moved by dragging or the wheel, held inside
// its bounds, gliding on after a flick.
#pragma once

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace brevant {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // null: this object's own rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of the speed kept after a second
  float scrollSensitivity = 30;     // canvas units per wheel step
  UIEvent<Vector2> onValueChanged;  // the normalised position after each change

  // 0 shows the bottom (or left) end of the content, 1 the top (or right) end.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float n);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float n);
  Vector2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  RectTransform* view() const;
  float PixelsPerUnit() const;
  // How far the content may move from where it is along each axis, in canvas units: the
  // content's anchored position is kept within [min, max].
  void Limits(Vector2& min, Vector2& max) const;
  void MoveContentTo(Vector2 anchored);

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 velocity_;
  Vector2 previousPosition_;
};

}  // namespace brevant
