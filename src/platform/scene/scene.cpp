// Scene ownership, activation, instantiation, deferred destruction and the frame step.
#include "platform/scene/scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/audio_system.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween_engine.h"

namespace brevant {
namespace {
thread_local Scene* g_current = nullptr;

struct CurrentScope {
  Scene* saved;
  explicit CurrentScope(Scene* s) : saved(g_current) { g_current = s; }
  ~CurrentScope() { g_current = saved; }
};
}  // namespace

Scene::Scene()
    : tweens_(std::make_unique<TweenEngine>(time_)),
      physics_(std::make_unique<Physics>()),
      audio_(std::make_unique<AudioSystem>()) {
  previous_ = g_current;
  g_current = this;
}

Scene::~Scene() {
  {
    CurrentScope scope(this);
    // Tear down every root, so each component sees OnDisable and OnDestroy.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
      if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots) RemoveNow(r);
    Compact();
  }
  if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() { return g_current; }

Scene& Scene::CurrentOrDie() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: an engine call was made with no scene\n");
    std::abort();
  }
  return *g_current;
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  if (parent) o->transform().SetParent(parent, false);
  RefreshActivation(*o);
  return o;
}

GameObject* Scene::CreateTemplate(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  o->template_ = true;
  return o;
}

GameObject* Scene::CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                            std::vector<GameObject*>& made) {
  objects_.push_back(std::make_unique<GameObject>(*this, original.name));
  GameObject* copy = objects_.back().get();
  made.push_back(copy);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf_ = original.activeSelf_;
  const Transform& ot = original.transform();
  Transform& ct = copy->transform();
  if (parent) ct.SetParent(parent, false);
  ct.SetLocalPosition(ot.localPosition());
  ct.SetLocalRotation(ot.localRotation());
  ct.SetLocalScale(ot.localScale());
  map.Add(&original, copy);
  map.Add(&ot, &ct);
  for (const auto& c : original.components_) {
    if (c->destroyed()) continue;
    std::unique_ptr<Component> cc = c->Clone();
    map.Add(c.get(), cc.get());
    copy->Attach(std::move(cc));
  }
  for (Transform* child : ot.children()) CopyTree(child->gameObject(), &ct, map, made);
  return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent) {
  return InstantiateAt(original, parent, nullptr);
}

GameObject* Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
  std::pair<Vector3, Quaternion> placement{position, rotation};
  return InstantiateAt(original, parent, &placement);
}

GameObject* Scene::InstantiateAt(const GameObject& original, Transform* parent,
                                 const std::pair<Vector3, Quaternion>* placement) {
  CloneMap map;
  std::vector<GameObject*> made;
  bool wasInstantiating = instantiating_;
  instantiating_ = true;
  GameObject* root = CopyTree(original, nullptr, map, made);
  instantiating_ = wasInstantiating;
  for (GameObject* o : made)
    for (auto& c : o->components_) c->RemapReferences(map);
  if (parent) root->transform().SetParent(parent, false);
  if (placement) {
    root->transform().SetPosition(placement->first);
    root->transform().SetRotation(placement->second);
  }
  // Components wake only now, with the whole copy in place and its references re-pointed.
  RefreshActivation(*root);
  return root;
}

void Scene::ActivateComponent(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.destroyed_) c.OnEnable();
}

void Scene::DeactivateComponent(Component& c) {
  if (c.enabled_ && c.awoken_) c.OnDisable();
  routines_.StopOwner(&c);
}

void Scene::RefreshActivation(GameObject& root) {
  if (instantiating_) return;
  bool now = root.activeInHierarchy() && !root.destroyed_;
  if (now != root.wasActiveInHierarchy_) {
    root.wasActiveInHierarchy_ = now;
    // Index loop: a callback may add components to this object.
    for (size_t i = 0; i < root.components_.size(); ++i) {
      Component& c = *root.components_[i];
      if (c.destroyed_) continue;
      if (now) {
        ActivateComponent(c);
      } else {
        DeactivateComponent(c);
      }
    }
  }
  std::vector<Transform*> kids = root.transform().children();
  for (Transform* child : kids) RefreshActivation(child->gameObject());
}


void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyed_) return;
  object->MarkDestroyed();
  pendingObjects_.push_back(object);
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  pendingComponents_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  if (!object) return;
  RemoveNow(object);
  Compact();
}

void Scene::RemoveNow(GameObject* object) {
  // Depth first: children go before their parent, as they were made after it.
  std::vector<Transform*> kids = object->transform().children();
  for (Transform* child : kids) RemoveNow(&child->gameObject());
  object->destroyed_ = true;
  for (auto& c : object->components_) {
    if (c->destroyed_) continue;
    if (object->wasActiveInHierarchy_) DeactivateComponent(*c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    routines_.StopOwner(c.get());
  }
  object->wasActiveInHierarchy_ = false;
  tweens_->CancelTarget(object);
  for (auto& [id, listener] : removalListeners_) listener(object);
  if (object->transform().parent()) object->transform().SetParent(nullptr, false);
  for (auto& c : object->components_) {
    auto it = std::find(components_.begin(), components_.end(), c.get());
    if (it != components_.end()) *it = nullptr;
  }
  for (auto& o : objects_)
    if (o.get() == object) {
      o.reset();
      break;
    }
  needsCompact_ = true;
}

void Scene::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  components_.erase(std::remove(components_.begin(), components_.end(), nullptr),
                    components_.end());
}

void Scene::FlushDestroys() {
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    std::vector<Component*> comps;
    comps.swap(pendingComponents_);
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      if (c->owner_->wasActiveInHierarchy_) DeactivateComponent(*c);
      if (c->awoken_) c->OnDestroy();
      c->destroyed_ = true;
      routines_.StopOwner(c);
      auto it = std::find(components_.begin(), components_.end(), c);
      if (it != components_.end()) *it = nullptr;
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                 list.end());
      needsCompact_ = true;
    }
    std::vector<GameObject*> objs;
    objs.swap(pendingObjects_);
    // A child may have been destroyed with its parent already; look it up before removing.
    for (GameObject* o : objs) {
      bool alive = std::any_of(objects_.begin(), objects_.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
      if (alive) RemoveNow(o);
    }
  }
  Compact();
}

void Scene::Step(float unscaledDeltaTime) {
  CurrentScope scope(this);
  time_.Advance(unscaledDeltaTime);
  // The fixed steps this frame completes come first, as physics steps do.
  while (time_.FixedStepDue()) {
    time_.TakeFixedStep();
    routines_.ResumeFixedStep();
  }
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
  count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
  }
  routines_.ResumeDue();
  tweens_->Advance();
  FlushDestroys();
  audio_->Advance(static_cast<double>(unscaledDeltaTime));
}

void Scene::SetPaused(bool paused) {
  CurrentScope scope(this);
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->destroyed_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (o && !o->destroyed_) out.push_back(o.get());
  return out;
}

GameObject* Scene::Find(const std::string& name) const {
  for (const auto& o : objects_)
    if (o && !o->destroyed_ && !o->isTemplate() && o->name == name) return o.get();
  return nullptr;
}

std::uint64_t Scene::AddRemovalListener(RemovalListener listener) {
  removalListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Scene::RemoveRemovalListener(std::uint64_t id) {
  std::erase_if(removalListeners_, [id](const auto& e) { return e.first == id; });
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return original.scene().Instantiate(original, parent);
}
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return original.scene().Instantiate(original, position, rotation, parent);
}
void Destroy(GameObject* object) {
  if (object) object->scene().Destroy(object);
}
void Destroy(Component* component) {
  if (component) component->scene().Destroy(component);
}

// --- Time: reads the current scene's clock ---
float Time::deltaTime() { return Scene::CurrentOrDie().time().deltaTime; }
float Time::unscaledDeltaTime() { return Scene::CurrentOrDie().time().unscaledDeltaTime; }
double Time::time() { return Scene::CurrentOrDie().time().time; }
double Time::unscaledTime() { return Scene::CurrentOrDie().time().unscaledTime; }
std::int64_t Time::frameCount() { return Scene::CurrentOrDie().time().frameCount; }
float Time::timeScale() { return Scene::CurrentOrDie().time().timeScale; }
void Time::SetTimeScale(float scale) { Scene::CurrentOrDie().time().timeScale = scale; }
float Time::fixedDeltaTime() { return Scene::CurrentOrDie().time().fixedDeltaTime; }

}  // namespace brevant
