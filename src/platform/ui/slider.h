// A value between two ends, set by pressing or dragging along the slider or by left / right
// navigation; a fill rectangle and a handle show it.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace brevant {

class RectTransform;

class Slider : public ComponentOf<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect = nullptr;    // stretched from the start to the value
  RectTransform* handleRect = nullptr;  // sits at the value
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the ends (and rounded with wholeNumbers); listeners hear of a change when `notify`.
  void SetValue(float v, bool notify = true);
  float normalizedValue() const;
  void SetNormalizedValue(float n, bool notify = true);
  // One navigation step: a whole number, or a tenth of the range.
  float stepSize() const;

  void Start() override { UpdateVisuals(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
  void OnMove(AxisEventData& e) override;
  void RemapReferences(const CloneMap& map) override;

 private:
  bool horizontal() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  }
  bool reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  }
  void SetFromPointer(Vector2 screen);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace brevant
