// The standard pointer sequences of the UI input modules.
#include "platform/ui/base_input_module.h"

#include <algorithm>

#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"

namespace brevant {
namespace {

// Turns the state of one pointer into UI events, keeping press, hover and drag state between
// frames in a PointerEventData. PointerInputModule::Process reads the pointer and the hit under
// it, then runs press and release, hover and drag on that same data, in that order, and sends
// scroll last. The data holds raw object pointers across frames, so Forget has to take a freed
// object out of them before the next frame uses them.
constexpr double kDoubleClickSeconds = 0.3;

GameObject* Parent(GameObject* o) {
  Transform* p = o ? o->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

// The nearest object that is `a` or one of its parents and also `b` or one of its parents.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = Parent(x))
    for (GameObject* y = b; y; y = Parent(y))
      if (x == y) return x;
  // Reached when either object is null or the two sit in separate trees; the hover code then walks
  // each chain up to its root.
  return nullptr;
}

}  // namespace

EventSystem* BaseInputModule::eventSystem() const {
  return gameObject().GetComponent<EventSystem>();
}

InputState& BaseInputModule::input() const { return input_ ? *input_ : GameInput(); }

void BaseInputModule::Forget(const GameObject* object) {
  for (auto& [id, d] : pointers_) {
    for (GameObject** p :
         {&d.pointerEnter, &d.pointerPress, &d.lastPress, &d.rawPointerPress, &d.pointerDrag,
          &d.pointerCurrentRaycast.gameObject, &d.pointerPressRaycast.gameObject})
      if (*p == object) *p = nullptr;
    std::erase(d.hovered, object);
  }
}

BaseInputModule::PointerFrame BaseInputModule::ReadPointer() {
  const PointerState& p = input().pointer();
  // Must be taken before the lookup below, which creates the entry and would make the map look
  // used.
  bool fresh = pointers_.empty();
  PointerEventData& data = pointers_[-1];
  // The first read takes the input's own movement this frame: there is no earlier position.
  data.delta = p.down ? Vector2{} : fresh ? p.delta : p.position - data.position;
  data.position = p.position;
  data.scrollDelta = p.scrollDelta;
  data.button = PointerButton::Left;
  // With no event system the hits are cleared, so last frame's object does not stay under the
  // pointer.
  if (EventSystem* es = eventSystem()) es->RaycastAll(p.position, hits_);
  else hits_.clear();
  data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  return {&data, p.down, p.up};
}

void BaseInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released,
                                   bool touch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject;
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    DeselectIfSelectionChanged(over, data);
    if (touch && data.pointerEnter != over) {
      HandlePointerExitAndEnter(data, over);
      data.pointerEnter = over;
    }
    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    double now = scene().time().unscaledTime;
    if (newPressed == data.lastPress && now - data.clickTime < kDoubleClickSeconds)
      ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;
    data.lastPress = newPressed;
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (data.pointerDrag)
      ExecuteEvents::Execute<IInitializePotentialDragHandler>(
          data.pointerDrag,
          [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
  if (released) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(&data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
      ExecuteEvents::Execute<IPointerClickHandler>(
          data.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (data.pointerDrag && data.dragging)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
      ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag,
                                              [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) {
      HandlePointerExitAndEnter(data, nullptr);
    } else if (over != data.pointerEnter) {
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, over);
    }
  }
}

void BaseInputModule::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
}

bool BaseInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                      bool useThreshold) {
  return !useThreshold || (pressPos - currentPos).SqrMagnitude() >= threshold * threshold;
}

void BaseInputModule::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  EventSystem* es = eventSystem();
  float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
  if (!data.dragging &&
      ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
    ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag,
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  if (!data.dragging) return;
  if (data.pointerPress != data.pointerDrag) {
    // Something else took the gesture over: the pressed object gets its release and no click.
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(&data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  if (data.pointerDrag)
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag,
                                         [&](IDragHandler& h) { h.OnDrag(data); });
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data,
                                                GameObject* newEnterTarget) {
  if (!newEnterTarget || !data.pointerEnter) {
    // Deepest first: up from the entered object, then anything else still hovered.
    std::vector<GameObject*> leaving;
    for (GameObject* t = data.pointerEnter; t; t = Parent(t))
      if (std::find(data.hovered.begin(), data.hovered.end(), t) != data.hovered.end())
        leaving.push_back(t);
    for (GameObject* h : data.hovered)
      if (std::find(leaving.begin(), leaving.end(), h) == leaving.end()) leaving.push_back(h);
    for (GameObject* h : leaving)
      ExecuteEvents::Execute<IPointerExitHandler>(
          h, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    if (!newEnterTarget) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == newEnterTarget) return;
  GameObject* common = FindCommonRoot(data.pointerEnter, newEnterTarget);
  for (GameObject* t = data.pointerEnter; t && t != common; t = Parent(t)) {
    ExecuteEvents::Execute<IPointerExitHandler>(
        t, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    std::erase(data.hovered, t);
  }
  data.pointerEnter = newEnterTarget;
  for (GameObject* t = newEnterTarget; t && t != common; t = Parent(t)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(
        t, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.push_back(t);
  }
}

void BaseInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
  EventSystem* es = eventSystem();
  if (!es) return;
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  // A press on empty space finds no handler, so it clears any selection. This only deselects;
  // selecting the new object is left to others.
  if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, data);
}

void PointerInputModule::Process() {
  PointerFrame f = ReadPointer();
  PointerEventData& data = *f.data;
  bool touch = input().pointer().isTouch;
  ProcessPress(data, f.pressed, f.released, touch);
  // The release has already exited everything for a touch; running hover again would re-enter the
  // object under the lifted finger.
  if (!(touch && f.released)) {
    ProcessMove(data);
    ProcessDrag(data);
  }
  if (data.IsScrolling())
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject,
                                                    [&](IScrollHandler& h) { h.OnScroll(data); });
}

}  // namespace brevant
