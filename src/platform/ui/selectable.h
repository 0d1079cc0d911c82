// The base of pressable UI widgets: interactable state, the highlight / press / selected looks
// as a tint of a target graphic, and navigation to the nearest widget in a direction.
#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"

namespace brevant {

class Graphic;
class Selectable;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;  // unscaled seconds
};

struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
  Mode mode = Mode::Automatic;
  Selectable* selectOnUp = nullptr;
  Selectable* selectOnDown = nullptr;
  Selectable* selectOnLeft = nullptr;
  Selectable* selectOnRight = nullptr;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  bool interactable = true;
  Graphic* targetGraphic = nullptr;  // tinted by the state; may be null
  ColorBlock colors;
  Navigation navigation;

  // Every enabled selectable, in the order they were enabled.
  static const std::vector<Selectable*>& allSelectables();

  // Interactable itself and allowed by every canvas group above it.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  void SetInteractable(bool on);
  // Makes this the event system's selected object.
  void Select();

  // The widget navigation moves to from here; null when there is none.
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  // The nearest interactable selectable whose centre lies in the screen direction `dir`.
  Selectable* FindSelectable(Vector2 dir) const;

  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData* e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnMove(AxisEventData& e) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other);
  // Shows a state: the target graphic's tint fades to the state's colour.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransition(bool instant = false);

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
};

}  // namespace brevant
