// Sending an event to the components of an object, or to the first object up its parents that
// takes it.
#pragma once

#include "platform/scene/game_object.h"

namespace brevant::ExecuteEvents {

// An object can take `Handler` events when an enabled component on it implements `Handler`.
template <class Handler>
bool CanHandle(const GameObject* object) {
  if (!object || object->destroyed() || !object->activeInHierarchy()) return false;
  for (const auto& c : object->components())
    if (!c->destroyed() && c->enabled() && dynamic_cast<Handler*>(c.get())) return true;
  return false;
}

// Sends the event to every enabled handler on the object; true when there was one.
template <class Handler, class Send>
bool Execute(GameObject* object, Send&& send) {
  if (!object || object->destroyed() || !object->activeInHierarchy()) return false;
  bool any = false;
  // Index loop: a handler may add components (or deactivate the object).
  const auto& list = object->components();
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (c->destroyed() || !c->enabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(c)) {
      send(*h);
      any = true;
      if (!object->activeInHierarchy()) break;
    }
  }
  return any;
}

// The object itself or its nearest parent that takes `Handler` events; null when none does.
template <class Handler>
GameObject* GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (CanHandle<Handler>(o)) return o;
  return nullptr;
}

// Sends the event to the first object from `object` up its parents that takes it; returns that
// object, or null when none did.
template <class Handler, class Send>
GameObject* ExecuteHierarchy(GameObject* object, Send&& send) {
  GameObject* target = GetEventHandler<Handler>(object);
  if (target) Execute<Handler>(target, send);
  return target;
}

}  // namespace brevant::ExecuteEvents
