// Scene objects and their components.
#include "platform/scene/game_object.h"

#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace brevant {

// Ties objects and components to their scene. Changes of active flag or parent go to the scene's
// RefreshActivation, while attaching or enabling a component runs its callbacks directly when the
// object was last recorded as active. Routines are passed on to the scene's scheduler with the
// component as their owner.
GameObject::GameObject(Scene& scene, std::string n)
    : name(std::move(n)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o;
       o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr) {
    if (!o->activeSelf_ || o->template_) return false;
  }
  return true;
}

bool GameObject::isTemplate() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (t->gameObject().template_) return true;
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner must be set before registration and activation, since Awake may already ask for the
  // object or scene.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  scene_->Register(raw);
  if (!scene_->instantiating_ && wasActiveInHierarchy_) scene_->ActivateComponent(*raw);
}

void GameObject::OnParentChanged() { scene_->RefreshActivation(*this); }

void GameObject::OnWorldPlacementChanged() {
  // Objects without registered colliders have no boxes to refresh, so moving them costs the
  // physics nothing.
  if (collidersRegistered_ > 0) scene_->physics().MarkMoved(*this);
}

void GameObject::SendMessage(std::string_view message) {
  // Indexed, with the size read again each time, because a handler may add components and
  // reallocate the list.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroyed()) c->ReceiveMessage(message);
  }
}

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object only the flag changes, and no callback runs.
  if (!owner_ || !owner_->wasActiveInHierarchy_ || destroyed_) return;
  if (on) {
    if (!awoken_) {
      // Set before the call, so that toggling enabled inside Awake cannot run Awake twice.
      awoken_ = true;
      Awake();
    }
    OnEnable();
  } else if (awoken_) {
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
  // An id of 0 means the routine was not started; its frame is freed with the parameter.
  if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return 0;
  return scene().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { scene().routines().Stop(id); }
void Component::StopAllRoutines() { scene().routines().StopOwner(this); }
bool Component::IsRoutineRunning(RoutineId id) const { return scene().routines().IsRunning(id); }

}  // namespace brevant
