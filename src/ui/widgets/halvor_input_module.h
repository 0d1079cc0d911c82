// The UI input module: turns the pointer and the navigation keys into UI events, routes cancel,
// submit and direction input to the current container, tracks whether the player is on the
// pointer or the keys, and holds the UI input block of transitions and long operations.
#pragma once

#include <map>

#include "platform/math/vector.h"
#include "platform/ui/base_input_module.h"

namespace brevant {

class HalvorInputModule : public ComponentOf<HalvorInputModule, BaseInputModule> {
 public:
  static inline HalvorInputModule* inst = nullptr;

  enum class InputSource { Navpad = 0, Mouse = 1 };

  bool inputLogging = false;
  float analogMoveThreshold = 0.5f;
  float moveRepeatFirstDuration = 0.8f;
  float moveRepeatDelayDuration = 0.1f;
  bool allowMobileDevice = true;
  bool allowMouseInput = true;
  bool focusOnMouseHover = true;
  InputSource currentInputSource = InputSource::Navpad;

  // --- The input block ---
  // While anything holds it the module neither reads its buttons nor sends any event. Panel
  // transitions hold it as one group that any container gaining focus (or the stack emptying)
  // lets go of; a long operation (a skip, a reset of the hole) holds it in its own name, and only
  // its own release lets go, so a transition ending in the middle cannot give input back early.
  bool blockInput() const { return !holds_.empty(); }
  void BlockInput(const void* holder) { holds_[holder] = HoldKind::Operation; }
  void BlockForTransition(const void* holder) {
    if (!holds_.count(holder)) holds_[holder] = HoldKind::Transition;
  }
  void ReleaseInput(const void* holder) { holds_.erase(holder); }
  void ReleaseTransitions();

  // --- The back key ---
  // True on the frame the back key is let go when its press changed nothing in the UI: no panel
  // was closed by it, nothing claimed it, and it did not land while input was blocked. The level
  // flow leaves the game only on such a release, so the press that closes a panel never also quits.
  bool BackReleasedUnclaimed() const;
  // Something other than a panel used this press of the back key (a keyboard pick put back).
  void ClaimBackPress() { backClaimed_ = true; }

  // --- Derived input states, as the module saw them this frame ---
  bool SubmitWasPressed() const { return thisSubmitState && !lastSubmitState; }
  bool CancelWasPressed() const { return thisCancelState && !lastCancelState; }
  bool VectorIsPressed() const { return !(thisVectorState == Vector2{}); }
  bool VectorIsReleased() const { return thisVectorState == Vector2{}; }
  bool VectorWasPressed() const;
  bool MouseHasMoved() const { return (thisMousePosition - lastMousePosition).SqrMagnitude() > 0; }
  bool MouseButtonIsPressed() const;

  // Restores a selection after pointer use; true when only the old selection came back.
  bool ResetSelection();
  void SetVectorRepeatTimer();

  void Awake() override;
  void OnDestroy() override;
  void UpdateModule() override;
  bool IsModuleSupported() const override;
  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

  Vector3 thisMousePosition, lastMousePosition;
  Vector2 thisVectorState, lastVectorState;
  bool thisSubmitState = false, lastSubmitState = false;
  bool thisCancelState = false, lastCancelState = false;
  double nextMoveRepeatTime = 0, lastVectorPressedTime = -1;

 private:
  enum class HoldKind { Transition, Operation };
  void UpdateButtonStates();
  // The navigation sources: arrow keys (and WASD), Return or Space, Escape.
  Vector2 Direction() const;
  bool SubmitButton() const;
  double Now() const;
  bool SendUpdateEventToSelectedObject();
  bool SendVectorEvent();
  bool SendButtonEvents();
  void ProcessMouseEvents();
  void ProcessTouchEvents();
  bool UseMouse(bool pressedOrReleased, PointerEventData& data);

  std::map<const void*, HoldKind> holds_;
  bool backClaimed_ = false;
};

// Holds the UI input block for as long as it lives. A routine that keeps one in its frame holds
// the block while it runs and lets go when it ends or is stopped.
class UIInputHold {
 public:
  UIInputHold() = default;
  explicit UIInputHold(const void* holder);
  UIInputHold(UIInputHold&& o) noexcept;
  UIInputHold& operator=(UIInputHold&& o) noexcept;
  UIInputHold(const UIInputHold&) = delete;
  UIInputHold& operator=(const UIInputHold&) = delete;
  ~UIInputHold() { Release(); }
  void Release();

 private:
  const void* holder_ = nullptr;
  HalvorInputModule* module_ = nullptr;
};

}  // namespace brevant
