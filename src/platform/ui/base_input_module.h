// Input modules turn the frame's pointer and keys into UI events. This base holds the standard
// sequences every module shares: hits, press and release with click counting, hover enter and
// exit, and drags; a module chooses when and in which order to run them.
#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/event_data.h"

namespace brevant {

class EventSystem;
class InputState;

class BaseInputModule : public Component {
 public:
  // The engine's hooks, in the order the event system calls them.
  virtual void UpdateModule() {}
  virtual bool IsModuleSupported() const { return true; }
  // Asked each frame; the base only checks that the module can run at all.
  virtual bool ShouldActivateModule() { return isActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  // Sends this frame's events.
  virtual void Process() = 0;

  EventSystem* eventSystem() const;
  // The input the module reads (the game's input unless a test gives another).
  InputState& input() const;
  void SetInput(InputState* input) { input_ = input; }

  // The pointer data of the mouse (or first finger), kept from frame to frame.
  PointerEventData* lastPointerData() {
    return pointers_.empty() ? nullptr : &pointers_.begin()->second;
  }
  // Called by the event system when an object is freed.
  virtual void Forget(const GameObject* object);

 protected:
  struct PointerFrame {
    PointerEventData* data = nullptr;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
  };
  // Reads this frame's pointer into its data, with the raycast under it.
  PointerFrame ReadPointer();
  // Press and release handling (the same for the mouse button and a touch).
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
  // Hover: exits and enters as the object under the pointer changes.
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  // Sends exit events up from the old hovered object and enter events up to the new one,
  // stopping where the two share a parent.
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
  // Clears the selection when a press lands on something that is not the selected object.
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
  // A press becomes a drag once it has moved the threshold (at once when the threshold is off).
  static bool ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                              bool useThreshold);

  std::map<int, PointerEventData> pointers_;
  std::vector<RaycastResult> hits_;

 private:
  InputState* input_ = nullptr;
};

// The plain module: the mouse or the first finger only, with no navigation.
class PointerInputModule : public ComponentOf<PointerInputModule, BaseInputModule> {
 public:
  void Process() override;
};

}  // namespace brevant
