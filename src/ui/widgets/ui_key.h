// A pressable control inside a container: its neighbours for navigation, what it does when
// submitted, and the modules that give it its look and sound.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_event.h"

namespace brevant {

class ScrollRect;
class UIContainer;
class UIKeyModule;

class UIKey : public ComponentOf<UIKey>,
              public ISelectHandler,
              public IDeselectHandler,
              public ISubmitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler {
 public:
  static constexpr int MAX_FAILED_KEY_RETRIES = 20;

  UIContainer* container = nullptr;  // the nearest container above it when left unset
  UIKey* selectOnUp = nullptr;
  UIKey* selectOnDown = nullptr;
  UIKey* selectOnLeft = nullptr;
  UIKey* selectOnRight = nullptr;
  UIEvent<> onSubmit, onSubmitWhileDisabled;
  bool selected = false;
  bool disabled = false;
  std::vector<UIKeyModule*> modules;  // null entries are skipped
  UIKey* workerKey = nullptr;         // the neighbour search's cursor

  bool IsSelected() const { return selected; }
  void FocusOnThis();
  // The neighbour to move to in `dir`, skipping up to 19 unusable keys along the chain; null
  // when the chain ends or is too long, this key itself when the chain leads back to it.
  UIKey* GetNavigation(MoveDirection dir);
  bool CheckNavigation(MoveDirection dir, UIKey*& result);

  virtual void SetDisabled(bool state);
  // The key's action: fires onSubmit (unless disabled) and tells the modules.
  virtual void OnSubmit();
  virtual void OnSelectStateChanged(bool state);

  void Awake() override;
  void OnEnable() override;
  void RemapReferences(const CloneMap& map) override;
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData* e) override;

 protected:
  static void LogKey(const std::string& line);
  bool Usable() const;
  bool CoveredByAnotherContainer() const;
};

// A key over a vertical scroll view: while it is selected, a controller's stick scrolls it.
class UIKey_ScrollView : public ComponentOf<UIKey_ScrollView, UIKey> {
 public:
  ScrollRect* scrollRect = nullptr;
  // The stick's vertical value (a controller; the keyboard has none).
  float stickVertical = 0;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;
};

}  // namespace brevant
