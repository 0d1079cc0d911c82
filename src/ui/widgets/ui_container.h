// A focusable screen: a group of keys with a default and a current key, and a root shown while it
// has focus. Containers form one stack; the top one alone takes cancel, submit and directions.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/event_data.h"
#include "platform/ui/ui_event.h"

namespace brevant {

class ScrollRect;
class UIKey;

class UIContainer : public ComponentOf<UIContainer> {
 public:
  // Bottom first; the last is the current container.
  static const std::vector<UIContainer*>& containerStack();
  static UIContainer* currentContainer();
  // Makes `container` current: the old top loses focus; a container already on the stack has
  // everything above it popped (each hears a loss), a new one is pushed; the new top gains focus.
  static void SetContainer(UIContainer* container);
  // Every container on the stack loses focus, bottom first; the stack empties and the selected
  // UI object is cleared.
  static void ClearContainerStack();
  // Back one container: the second from the top becomes current; with fewer than two the stack
  // is cleared.
  static void ForceGoBack();

  bool selected = false;  // has focus
  bool goBackOnCancel = true;
  // Darkens the whole screen behind it: the settings' row steps aside while it has focus.
  bool coversScreen = false;
  UIKey* defaultKey = nullptr;
  UIKey* currentKey = nullptr;
  UIEvent<> onCancel, onGainedFocus, onLostFocus;
  GameObject* root = nullptr;  // shown while the container has focus; may be null

  UIKey* CurrentKey() const { return currentKey; }
  void FocusOnThis();

  virtual void OnSelectStateChanged(bool state);
  virtual void ProcessDirection(MoveDirection md);
  // Deselects the current key and selects `key` (which may be null).
  virtual void SetSelected(UIKey* key);
  virtual void SubmitInput();
  virtual void CancelInput();
  virtual void OnGainedFocus() {}
  virtual void OnLostFocus() {}

  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  // Logs a line of the UI's diagnostics when the input module asks for them.
  static void LogInput(const std::string& line);
};

// A container whose keys sit in a vertical scroll view of its own.
class UIContainer_Scrolling : public ComponentOf<UIContainer_Scrolling, UIContainer> {
 public:
  ScrollRect* scroll = nullptr;
  void RemapReferences(const CloneMap& map) override {
    UIContainer::RemapReferences(map);
    map.Remap(scroll);
  }
};

}  // namespace brevant
