// The event system: selection changes, pointer hits and the module step of each frame.
#include "platform/ui/event_system.h"

#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/base_input_module.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/ui_raycaster.h"

namespace brevant {
namespace {
// Keeps the selected object and picks the one input module that runs each frame. Update calls
// UpdateModules, which lets every enabled module refresh, settles which is active and then has it
// process input. Selection changes go through SetSelectedGameObject, which sends the events
// through ExecuteEvents. The object pointers held here are raw, so a removal listener set in Awake
// clears them through Forget when an object leaves the scene.
EventSystem* g_current = nullptr;
}  // namespace

EventSystem* EventSystem::current() { return g_current; }

// The listener captures `this`, so OnDestroy has to remove it before the system goes away.
void EventSystem::Awake() {
  removalListener_ = scene().AddRemovalListener([this](const GameObject* o) { Forget(o); });
}

void EventSystem::OnEnable() { g_current = this; }

void EventSystem::OnDisable() {
  if (g_current == this) g_current = nullptr;
}

void EventSystem::OnDestroy() {
  scene().RemoveRemovalListener(removalListener_);
  if (g_current == this) g_current = nullptr;
}

// A selection made before Start wins over firstSelectedGameObject.
void EventSystem::Start() {
  if (firstSelectedGameObject && !selected_) SetSelectedGameObject(firstSelectedGameObject);
}

void EventSystem::Forget(const GameObject* object) {
  if (selected_ == object) selected_ = nullptr;
  if (lastSelected_ == object) lastSelected_ = nullptr;
  if (firstSelectedGameObject == object) firstSelectedGameObject = nullptr;
  // Disabled modules are told as well, since they may still hold the object from when they ran.
  for (BaseInputModule* m : gameObject().GetComponents<BaseInputModule>()) m->Forget(object);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  BaseEventData data;
  SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& data) {
  if (selecting_) {
    Log::Error("EventSystem - attempted to change the selection while already selecting");
    return;
  }
  if (selected == selected_) return;
  selecting_ = true;
  ExecuteEvents::Execute<IDeselectHandler>(selected_,
                                           [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected_ = selected;
  if (selected) lastSelected_ = selected;
  ExecuteEvents::Execute<ISelectHandler>(selected_, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting_ = false;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) const {
  RaycastUI(scene(), screenPoint, hits);
}

bool EventSystem::IsPointerOverGameObject() const {
  if (!module_) return false;
  const PointerEventData* d = module_->lastPointerData();
  return d && d->pointerCurrentRaycast.isValid();
}

void EventSystem::UpdateModules() {
  std::vector<BaseInputModule*> modules;
  for (BaseInputModule* m : gameObject().GetComponents<BaseInputModule>())
    if (m->isActiveAndEnabled()) modules.push_back(m);
  // A module that was switched off is let go first, so the choice below starts without it.
  if (module_ && !module_->isActiveAndEnabled()) {
    module_->DeactivateModule();
    module_ = nullptr;
  }
  for (BaseInputModule* m : modules) m->UpdateModule();
  auto change = [this](BaseInputModule* m) {
    if (module_) module_->DeactivateModule();
    module_ = m;
    m->ActivateModule();
  };
  bool changed = false;
  // Component order decides: the first supported module that wants to run wins, even over one
  // already active.
  for (BaseInputModule* m : modules) {
    if (m->IsModuleSupported() && m->ShouldActivateModule()) {
      if (module_ != m) {
        change(m);
        changed = true;
      }
      break;
    }
  }
  // With no module active and none asking to run, the first supported one is taken anyway.
  if (!module_) {
    for (BaseInputModule* m : modules) {
      if (m->IsModuleSupported()) {
        change(m);
        changed = true;
        break;
      }
    }
  }
  // A module activated in this frame does not process input until the next one.
  if (!changed && module_) module_->Process();
}

}  // namespace brevant
