// Selectable widgets: their state looks and the automatic navigation between them.
#include "platform/ui/selectable.h"

#include <algorithm>
#include <limits>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace brevant {
namespace {

// Turns pointer, selection and enable events into one tint colour on a target graphic, and moves
// the selection between widgets by direction. The handlers set a flag for pointer inside, pointer
// down or selection; EvaluateAndTransition ranks the flags into a state and DoStateTransition
// shows it. Navigation searches the shared list that OnEnable adds to and OnDisable removes from,
// so a search finds a widget only between those two calls. The selection itself belongs to the
// event system: code here asks it to select, and the flag follows in OnSelect and OnDeselect.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}

Vector2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

}  // namespace

const std::vector<Selectable*>& Selectable::allSelectables() { return Registry(); }

// Leaves out the three pointer and selection flags, which start false in the copy. The graphic and
// navigation pointers still name the original's targets until RemapReferences runs.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      colors(other.colors),
      navigation(other.navigation) {}

void Selectable::OnEnable() {
  Registry().push_back(this);
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  // With the flags cleared, the next OnEnable does not start from a stale press or hover.
  isPointerInside_ = isPointerDown_ = hasSelection_ = false;
  // Going with its object, it leaves the graphic alone: that may live on an object already gone.
  if (!gameObject().destroyed()) DoStateTransition(SelectionState::Normal, true);
}

void Selectable::RemapReferences(const CloneMap& map) {
  map.Remap(targetGraphic);
  map.Remap(navigation.selectOnUp);
  map.Remap(navigation.selectOnDown);
  map.Remap(navigation.selectOnLeft);
  map.Remap(navigation.selectOnRight);
}

bool Selectable::IsInteractable() const {
  return interactable && EffectiveCanvasGroup(gameObject()).interactable;
}

void Selectable::SetInteractable(bool on) {
  if (interactable == on) return;
  // Set before the selection is dropped, so a look evaluated during that call already comes out as
  // Disabled.
  interactable = on;
  if (!on) {
    EventSystem* es = EventSystem::current();
    if (es && es->currentSelectedGameObject() == &gameObject()) es->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

// The order of the tests is the ranking: a selected widget that is hovered and held down shows
// Pressed, on release Selected, and Highlighted only once it has lost the selection with the
// pointer still inside.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!targetGraphic || !isActiveAndEnabled()) return;
  Color c = state == SelectionState::Highlighted ? colors.highlightedColor
            : state == SelectionState::Pressed   ? colors.pressedColor
            : state == SelectionState::Selected  ? colors.selectedColor
            : state == SelectionState::Disabled  ? colors.disabledColor
                                                 : colors.normalColor;
  // A fade still running would go on writing over the new colour, so it is stopped on the instant
  // path too.
  Tween::CancelGraphic(*targetGraphic);
  if (instant || colors.fadeDuration <= 0) {
    targetGraphic->tint = c;
    return;
  }
  Tween::GraphicTint(*targetGraphic, c, colors.fadeDuration).SetUnscaled();
}

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // A request made while the event system is already changing the selection is dropped, not
  // queued.
  if (!es || es->alreadySelecting()) return;
  es->SetSelectedGameObject(&gameObject());
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
  dir = dir.Normalized();
  Rect mine = gameObject().GetComponent<RectTransform>()
                  ? gameObject().GetComponent<RectTransform>()->ScreenRect()
                  : Rect{};
  // From the edge of this widget in the direction asked, so wide neighbours are not favoured.
  Vector2 from = Centre(mine) + Vector2{dir.x * mine.width * 0.5f, dir.y * mine.height * 0.5f};
  float best = -std::numeric_limits<float>::infinity();
  Selectable* found = nullptr;
  for (Selectable* s : Registry()) {
    if (s == this || &s->scene() != &scene() || !s->IsInteractable() ||
        s->navigation.mode == Navigation::Mode::None)
      continue;
    const RectTransform* r = s->gameObject().GetComponent<RectTransform>();
    if (!r) continue;
    Vector2 to = Centre(r->ScreenRect()) - from;
    float along = dir.x * to.x + dir.y * to.y;
    if (along <= 0) continue;
    float score = along / std::max(to.SqrMagnitude(), 1e-6f);
    if (score > best) {
      best = score;
      found = s;
    }
  }
  return found;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft;
  if (navigation.mode == Navigation::Mode::Horizontal ||
      navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({-1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight;
  if (navigation.mode == Navigation::Mode::Horizontal ||
      navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp;
  if (navigation.mode == Navigation::Mode::Vertical ||
      navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({0, 1});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown;
  if (navigation.mode == Navigation::Mode::Vertical ||
      navigation.mode == Navigation::Mode::Automatic)
    return FindSelectable({0, -1});
  return nullptr;
}

void Selectable::OnMove(AxisEventData& e) {
  Selectable* next = e.moveDir == MoveDirection::Left    ? FindSelectableOnLeft()
                     : e.moveDir == MoveDirection::Right ? FindSelectableOnRight()
                     : e.moveDir == MoveDirection::Up    ? FindSelectableOnUp()
                     : e.moveDir == MoveDirection::Down  ? FindSelectableOnDown()
                                                         : nullptr;
  // The search looks through enabled widgets, but an explicit link may point at an inactive one.
  // The event stays unused when no move happens.
  if (!next || !next->isActiveAndEnabled()) return;
  e.Use();
  next->Select();
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  if (IsInteractable()) {
    EventSystem* es = EventSystem::current();
    if (es && navigation.mode != Navigation::Mode::None &&
        es->currentSelectedGameObject() != &gameObject())
      es->SetSelectedGameObject(&gameObject(), e);
  }
  isPointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData* e) {
  // A null event counts as a release; one from another button leaves the press standing.
  if (e && e->button != PointerButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

}  // namespace brevant
