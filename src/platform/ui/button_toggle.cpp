// Buttons and toggles: what a click or a submit does to them.
#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace brevant {

// Buttons and toggles send clicks and submits through one shared path each, Press and Flip, which
// do nothing while the control is disabled or not interactable. Toggles add a group: they register
// while enabled, and SetIsOn applies the group's rule by switching the others off when one goes
// on.
void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

void ToggleGroup::NotifyToggleOn(Toggle* t) {
  for (Toggle* other : toggles_)
    if (other != t && other->isOn()) other->SetIsOn(false);
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : toggles_)
    if (t->group == this) t->group = nullptr;
  toggles_.clear();
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn_ == on) return;
  if (!on && group && group->isActiveAndEnabled() && !group->allowSwitchOff &&
      isActiveAndEnabled()) {
    // The last one on in a group that must keep one stays on.
    bool othersOn = std::any_of(group->toggles().begin(), group->toggles().end(),
                                [this](const Toggle* t) { return t != this && t->isOn(); });
    if (!othersOn) return;
  }
  isOn_ = on;
  if (on && group) group->NotifyToggleOn(this);
  ShowState();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::Flip() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button == PointerButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::OnEnable() {
  // The base class is enabled first and, in OnDisable, disabled last.
  Selectable::OnEnable();
  if (group) group->Register(this);
  ShowState();
}

void Toggle::OnDisable() {
  if (group) group->Unregister(this);
  Selectable::OnDisable();
}

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic);
  map.Remap(group);
}

void Toggle::ShowState() {
  if (graphic) graphic->SetActive(isOn_);
}

}  // namespace brevant
