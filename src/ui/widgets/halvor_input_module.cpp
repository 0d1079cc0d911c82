// The UI input module's frame: button states, then the selected object, navigation, submit and
// cancel, then the pointer.
#include "ui/widgets/halvor_input_module.h"

#include <cmath>
#include <utility>

#include "platform/input/input_state.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"
#include "ui/widgets/ui_container.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

MoveDirection DetermineMoveDirection(Vector2 v, float deadZone) {
  if (v.SqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
  if (std::fabs(v.x) > std::fabs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void HalvorInputModule::Awake() { inst = this; }

void HalvorInputModule::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void HalvorInputModule::ReleaseTransitions() {
  std::erase_if(holds_, [](const auto& h) { return h.second == HoldKind::Transition; });
}

double HalvorInputModule::Now() const { return scene().time().unscaledTime; }

Vector2 HalvorInputModule::Direction() const {
  const InputState& in = input();
  float x = 0, y = 0;
  if (in.GetKey(KeyCode::Right) || in.GetKey(KeyCode::D)) x += 1;
  if (in.GetKey(KeyCode::Left) || in.GetKey(KeyCode::A)) x -= 1;
  if (in.GetKey(KeyCode::Up) || in.GetKey(KeyCode::W)) y += 1;
  if (in.GetKey(KeyCode::Down) || in.GetKey(KeyCode::S)) y -= 1;
  return {x, y};
}

bool HalvorInputModule::SubmitButton() const {
  return input().GetKey(KeyCode::Return) || input().GetKey(KeyCode::Space);
}

bool HalvorInputModule::VectorWasPressed() const {
  return VectorIsPressed() && (Now() > nextMoveRepeatTime || lastVectorState == Vector2{});
}

bool HalvorInputModule::MouseButtonIsPressed() const { return input().pointer().down; }

bool HalvorInputModule::BackReleasedUnclaimed() const {
  return input().GetKeyUp(KeyCode::Escape) && !backClaimed_;
}

void HalvorInputModule::UpdateModule() {
  lastMousePosition = thisMousePosition;
  Vector2 p = input().pointer().position;
  thisMousePosition = {p.x, p.y, 0};
  // A back press that lands while input is blocked, or while a panel is open, belongs to the UI.
  if (input().GetKeyDown(KeyCode::Escape)) backClaimed_ = blockInput();
}

void HalvorInputModule::UpdateButtonStates() {
  // The keys are followed through a block too: one let go while input was blocked is not still
  // down when the block ends, so the next press of it is seen as a press.
  lastVectorState = thisVectorState;
  thisVectorState = {};
  Vector2 d = Direction();
  if (std::fabs(d.x) > analogMoveThreshold) thisVectorState.x = d.x > 0 ? 1.0f : -1.0f;
  if (std::fabs(d.y) > analogMoveThreshold) thisVectorState.y = d.y > 0 ? 1.0f : -1.0f;
  lastSubmitState = thisSubmitState;
  thisSubmitState = SubmitButton();
  lastCancelState = thisCancelState;
  thisCancelState = input().GetKey(KeyCode::Escape);
  if (blockInput()) return;
  double now = Now();
  if (VectorIsReleased()) nextMoveRepeatTime = 0;
  if (VectorIsPressed()) {
    if (lastVectorState == Vector2{}) {
      // A press soon after a release keeps the fast repeat.
      nextMoveRepeatTime =
          now + static_cast<double>(now > lastVectorPressedTime + 0.1 ? moveRepeatFirstDuration
                                                                      : moveRepeatDelayDuration);
    }
    lastVectorPressedTime = now;
  }
}

bool HalvorInputModule::ShouldActivateModule() {
  if (!BaseInputModule::ShouldActivateModule()) return false;
  UpdateButtonStates();
  return SubmitWasPressed() || CancelWasPressed() || VectorWasPressed() ||
         (allowMouseInput && (MouseHasMoved() || MouseButtonIsPressed()));
}

bool HalvorInputModule::IsModuleSupported() const {
  constexpr bool kMobilePlatform = false;  // the desktop build
  return allowMobileDevice || !kMobilePlatform;
}

void HalvorInputModule::ActivateModule() {
  Vector2 p = input().pointer().position;
  thisMousePosition = lastMousePosition = {p.x, p.y, 0};
  EventSystem* es = eventSystem();
  if (!es) return;
  GameObject* toSelect = es->currentSelectedGameObject();
  if (!toSelect) toSelect = es->lastSelectedGameObject();
  if (!toSelect) toSelect = es->firstSelectedGameObject;
  // Deselected and selected again, so it hears a fresh select.
  es->SetSelectedGameObject(nullptr);
  es->SetSelectedGameObject(toSelect);
}

void HalvorInputModule::DeactivateModule() {
  if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr);
}

void HalvorInputModule::Process() {
  if (blockInput()) return;
  bool used = SendUpdateEventToSelectedObject();
  if (!used) used = SendVectorEvent();
  if (!used) SendButtonEvents();
  if (!allowMouseInput) return;
  if (input().pointer().isTouch) ProcessTouchEvents();
  else ProcessMouseEvents();
}

bool HalvorInputModule::SendUpdateEventToSelectedObject() {
  EventSystem* es = eventSystem();
  if (!es || !es->currentSelectedGameObject()) return false;
  BaseEventData data;
  ExecuteEvents::Execute<IUpdateSelectedHandler>(
      es->currentSelectedGameObject(),
      [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
  return data.used;
}

void HalvorInputModule::SetVectorRepeatTimer() {
  nextMoveRepeatTime =
      std::max(nextMoveRepeatTime, Now() + static_cast<double>(moveRepeatDelayDuration));
}

bool HalvorInputModule::SendVectorEvent() {
  if (!VectorWasPressed()) return false;
  AxisEventData e;
  e.moveVector = thisVectorState;
  e.moveDir = DetermineMoveDirection(thisVectorState, 0.5f);
  if (e.moveDir == MoveDirection::None) return e.used;
  if (currentInputSource == InputSource::Mouse) {
    currentInputSource = InputSource::Navpad;
    if (ResetSelection()) return e.used;
  }
  if (UIContainer* c = UIContainer::currentContainer()) c->ProcessDirection(e.moveDir);
  SetVectorRepeatTimer();
  return e.used;
}

bool HalvorInputModule::ResetSelection() {
  EventSystem* es = eventSystem();
  if (!es) return false;
  GameObject* hovered = nullptr;
  if (PointerEventData* d = lastPointerData()) {
    hovered = d->pointerCurrentRaycast.gameObject;
    HandlePointerExitAndEnter(*d, nullptr);
  }
  GameObject* last = es->lastSelectedGameObject();
  es->SetSelectedGameObject(nullptr);
  GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(hovered);
  if (!handler) {
    es->SetSelectedGameObject(last);
    return true;
  }
  es->SetSelectedGameObject(handler);
  return false;
}

bool HalvorInputModule::SendButtonEvents() {
  EventSystem* es = eventSystem();
  UIContainer* current = UIContainer::currentContainer();
  BaseEventData data;
  if (SubmitWasPressed() && current) {
    UIKey* key = current->CurrentKey();
    if (currentInputSource == InputSource::Mouse) {
      if (key && es && es->currentSelectedGameObject() == &key->gameObject())
        current->SubmitInput();
    } else if (!data.used) {
      if (key) key->OnPointerUp(nullptr);  // the release look; no pointer, so no submit here
      current->SubmitInput();
    }
  }
  if (CancelWasPressed() && !data.used) {
    if (es)
      ExecuteEvents::Execute<ICancelHandler>(es->currentSelectedGameObject(),
                                             [&](ICancelHandler& h) { h.OnCancel(data); });
    if (current) {
      current->CancelInput();
      // The press changed which panel is on top (or closed the last): it is the UI's.
      if (UIContainer::currentContainer() != current || !current->selected) backClaimed_ = true;
    }
    data.Use();
  }
  return data.used;
}

bool HalvorInputModule::UseMouse(bool pressedOrReleased, PointerEventData& data) {
  if (currentInputSource == InputSource::Mouse) return true;
  if (pressedOrReleased || data.IsPointerMoving() || data.IsScrolling()) {
    currentInputSource = InputSource::Mouse;
    if (EventSystem* es = eventSystem()) es->SetSelectedGameObject(nullptr);
    return true;
  }
  return false;
}

void HalvorInputModule::ProcessMouseEvents() {
  // On the keys with the pointer at rest there is nothing to hit-test.
  const PointerState& p = input().pointer();
  bool activity =
      p.down || p.up || p.delta.SqrMagnitude() > 0 || p.scrollDelta.SqrMagnitude() > 1e-12f;
  if (currentInputSource != InputSource::Mouse && !activity) return;
  PointerFrame f = ReadPointer();
  PointerEventData& data = *f.data;
  if (!UseMouse(f.pressed || f.released, data)) return;
  ProcessPress(data, f.pressed, f.released, false);
  ProcessMove(data);
  if (focusOnMouseHover) {
    if (EventSystem* es = eventSystem(); es && !es->alreadySelecting())
      es->SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(data.pointerEnter));
  }
  ProcessDrag(data);
  if (data.IsScrolling())
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

void HalvorInputModule::ProcessTouchEvents() {
  PointerFrame f = ReadPointer();
  PointerEventData& data = *f.data;
  ProcessPress(data, f.pressed, f.released, true);
  if (f.pressed) currentInputSource = InputSource::Mouse;
  if (!f.released) {
    ProcessMove(data);
    ProcessDrag(data);
  }
}

UIInputHold::UIInputHold(const void* holder) : holder_(holder), module_(HalvorInputModule::inst) {
  if (module_) module_->BlockInput(holder_);
}

UIInputHold::UIInputHold(UIInputHold&& o) noexcept
    : holder_(std::exchange(o.holder_, nullptr)), module_(std::exchange(o.module_, nullptr)) {}

UIInputHold& UIInputHold::operator=(UIInputHold&& o) noexcept {
  if (this != &o) {
    Release();
    holder_ = std::exchange(o.holder_, nullptr);
    module_ = std::exchange(o.module_, nullptr);
  }
  return *this;
}

void UIInputHold::Release() {
  // The module may have gone with its scene; only the live one is told.
  if (module_ && module_ == HalvorInputModule::inst) module_->ReleaseInput(holder_);
  module_ = nullptr;
  holder_ = nullptr;
}

}  // namespace brevant
