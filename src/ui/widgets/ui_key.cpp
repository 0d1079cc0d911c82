// Keys: neighbour search, submit, selection and the pointer's press and release.
#include "ui/widgets/ui_key.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/scroll_rect.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_key_module.h"

namespace brevant {
namespace {

constexpr float kMaxPressTravelSquared = 10000;  // a release 100 pixels from the press is a drag

UIKey* Neighbour(const UIKey& k, MoveDirection dir) {
  switch (dir) {
    case MoveDirection::Left:
      return k.selectOnLeft;
    case MoveDirection::Up:
      return k.selectOnUp;
    case MoveDirection::Right:
      return k.selectOnRight;
    case MoveDirection::Down:
      return k.selectOnDown;
    default:
      return nullptr;
  }
}

}  // namespace

void UIKey::LogKey(const std::string& line) {
  if (HalvorInputModule::inst && HalvorInputModule::inst->inputLogging) Log::Info(line);
}

void UIKey::Awake() {
  if (container) return;
  for (Transform* t = &transform(); t && !container; t = t->parent())
    container = t->gameObject().GetComponent<UIContainer>();
}

void UIKey::OnEnable() {
  if (selected)
    for (UIKeyModule* m : modules)
      if (m) m->OnSelectStateChanged(true);
  SetDisabled(disabled);
}

bool UIKey::Usable() const { return !disabled && enabled() && gameObject().activeInHierarchy(); }

UIKey* UIKey::GetNavigation(MoveDirection dir) {
  if (dir == MoveDirection::None) return nullptr;
  workerKey = Neighbour(*this, dir);
  int count = 0;
  while (workerKey && workerKey != this) {
    if (workerKey->Usable()) break;
    if (count == MAX_FAILED_KEY_RETRIES) break;
    workerKey = Neighbour(*workerKey, dir);
    ++count;
  }
  return count == MAX_FAILED_KEY_RETRIES ? nullptr : workerKey;
}

bool UIKey::CheckNavigation(MoveDirection dir, UIKey*& result) {
  result = GetNavigation(dir);
  return result != nullptr;
}

void UIKey::FocusOnThis() {
  if (!container) return;
  if (!container->selected) container->FocusOnThis();
  container->SetSelected(this);
}

void UIKey::SetDisabled(bool state) {
  disabled = state;
  for (UIKeyModule* m : modules)
    if (m) m->SetDisabled(state);
}

void UIKey::OnSubmit() {
  if (disabled) {
    LogKey("disabled");
    return;
  }
  LogKey("SUBMIT KEY");
  onSubmit.Invoke();
  for (UIKeyModule* m : modules)
    if (m) m->OnFiredSubmitEvent();
  for (UIKeyModule* m : modules)
    if (m) m->OnClicked(false);
}

void UIKey::OnSelectStateChanged(bool state) {
  selected = state;
  LogKey(std::string("Select state changed ") + (state ? "True" : "False"));
  for (UIKeyModule* m : modules)
    if (m) m->OnSelectStateChanged(state);
}

void UIKey::OnSubmit(BaseEventData& e) {
  LogKey("Key got on submit");
  if (disabled) {
    LogKey("Firing disabled event!");
    onSubmitWhileDisabled.Invoke();
    return;
  }
  if (!container || container == UIContainer::currentContainer() || e.used) return;
  UIContainer::SetContainer(container);
  e.Use();
  container->SetSelected(this);
  OnSubmit();
}

void UIKey::OnPointerDown(PointerEventData&) {
  LogKey("Key got on pointer down");
  if (disabled || CoveredByAnotherContainer()) return;
  for (UIKeyModule* m : modules)
    if (m) m->OnClicked(true);
}

// A key of a container that another container covers on the stack takes no pointer: only the
// top panel (or a key of no panel on the stack, such as the HUD's) answers the pointer.
bool UIKey::CoveredByAnotherContainer() const {
  const auto& stack = UIContainer::containerStack();
  return container && container != UIContainer::currentContainer() &&
         std::find(stack.begin(), stack.end(), container) != stack.end();
}

void UIKey::OnPointerUp(PointerEventData* e) {
  LogKey("Key got on pointer up");
  if (e && CoveredByAnotherContainer()) {
    LogKey("Ignored pointer up, another panel is on top");
    return;
  }
  if (disabled) {
    LogKey("Firing disabled event!");
    onSubmitWhileDisabled.Invoke();
    return;
  }
  for (UIKeyModule* m : modules)
    if (m) m->OnClicked(false);
  if (!e) {
    LogKey("Ignored pointer up, we're using controller?");
    return;
  }
  if (e->dragging) {
    LogKey("Suppressing pointer up - dragging!");
    return;
  }
  float travel = (e->pressPosition - e->position).SqrMagnitude();
  if (travel < kMaxPressTravelSquared) OnSubmit();
  else LogKey("Ignored button press, too much drag! " + std::to_string(travel));
}

void UIKey::OnSelect(BaseEventData&) {
  if (disabled || !container || !container->selected) return;
  container->SetSelected(this);
}

void UIKey::OnDeselect(BaseEventData&) {
  if (disabled || !container || !container->selected) return;
  OnSelectStateChanged(false);
}

void UIKey::RemapReferences(const CloneMap& map) {
  map.Remap(container);
  map.Remap(selectOnUp);
  map.Remap(selectOnDown);
  map.Remap(selectOnLeft);
  map.Remap(selectOnRight);
  map.RemapAll(modules);
  map.Remap(workerKey);
}

void UIKey_ScrollView::Update() {
  if (!selected || !scrollRect) return;
  scrollRect->SetVerticalNormalizedPosition(scrollRect->verticalNormalizedPosition() +
                                            stickVertical * scene().time().deltaTime);
}

void UIKey_ScrollView::RemapReferences(const CloneMap& map) {
  UIKey::RemapReferences(map);
  map.Remap(scrollRect);
}

}  // namespace brevant
