// An on / off switch, alone or as one of a group where at most one is on.
#pragma once

#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace brevant {

class Toggle;

class ToggleGroup : public ComponentOf<ToggleGroup> {
 public:
  // Whether clicking the toggle that is on may turn every toggle off.
  bool allowSwitchOff = false;

  void Register(Toggle* t);
  void Unregister(Toggle* t);
  // `t` was turned on: every other toggle of the group turns off.
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  const std::vector<Toggle*>& toggles() const { return toggles_; }
  // A group that goes first leaves its toggles without it, not holding a dangling group.
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override { map.RemapAll(toggles_); }

 private:
  std::vector<Toggle*> toggles_;
};

class Toggle : public ComponentOf<Toggle, Selectable>,
               public IPointerClickHandler,
               public ISubmitHandler {
 public:
  // Shown while the toggle is on (a check mark); may be null.
  GameObject* graphic = nullptr;
  ToggleGroup* group = nullptr;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Changes the state; listeners hear of a change only when `notify` is set.
  void SetIsOn(bool on, bool notify = true);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Flip();
  void ShowState();
  bool isOn_ = false;
};

}  // namespace brevant
