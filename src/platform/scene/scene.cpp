// Scene ownership, activation, instantiation, deferred destruction and the frame step.
#include "platform/scene/scene.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/audio/audio_system.h"
#include "platform/physics/physics.h"
#include "platform/tween/tween_engine.h"

namespace brevant {
namespace {
// Runs the life of a scene. Objects and components sit in slot arrays in creation order, and Step
// walks them to start and update components, then resumes routines, advances tweens and carries
// out the deferred destroys. Removal has two stages: callbacks run and the slot is marked or
// nulled, then Compact frees the memory once no step or pending list stands in the way.
// RefreshActivation compares a cached flag with the hierarchy and wakes, enables or disables
// components when it changes. A per-thread current scene serves the static Time calls.
thread_local Scene* g_current = nullptr;
std::atomic<std::uint64_t> g_freeEpoch{0};

// Puts the caller's scene back on scope exit, so a Step made from another scene's callback leaves
// that scene current again.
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
    // Callbacks run during tear-down must see this scene as current, even if another one is
    // current on the thread.
    CurrentScope scope(this);
    // Tear down every root, so each component sees OnDisable and OnDestroy.
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
      if (!o->removed_ && !o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots) RemoveNow(r);
    // Compact refuses to run while either pending list has entries, so both are emptied first.
    pendingObjects_.clear();
    pendingComponents_.clear();
    Compact();
  }
  if (g_current == this) g_current = previous_;
}

Scene* Scene::Current() { return g_current; }

void Scene::MakeCurrent() {
  // Without this return, previous_ would point at the scene itself.
  if (g_current == this) return;
  previous_ = g_current;
  g_current = this;
}

std::uint64_t Scene::FreeEpoch() { return g_freeEpoch.load(std::memory_order_relaxed); }

Scene& Scene::CurrentOrDie() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: an engine call was made with no scene\n");
    std::abort();
  }
  return *g_current;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
  // The slot is the index the object is about to get, so it is read before the push.
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  GameObject* o = Adopt(std::make_unique<GameObject>(*this, std::move(name)));
  if (parent) o->transform().SetParent(parent, false);
  RefreshActivation(*o);
  return o;
}

GameObject* Scene::CreateTemplate(std::string name) {
  GameObject* o = Adopt(std::make_unique<GameObject>(*this, std::move(name)));
  o->template_ = true;
  return o;
}

// Copies a parent before its children and records each original with its copy: object, transform
// and components. References are left as Clone made them, because one may point at a part of the
// tree not yet copied; InstantiateAt remaps them once the map is complete.
GameObject* Scene::CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                            std::vector<GameObject*>& made) {
  GameObject* copy = Adopt(std::make_unique<GameObject>(*this, original.name));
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
  copy->components_.reserve(original.components_.size());
  ct.children_.reserve(ot.children_.size());
  for (const auto& c : original.components_) {
    if (c->destroyed()) continue;
    std::unique_ptr<Component> cc = c->Clone();
    // Recorded before the move below leaves `cc` empty.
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
  // Saved and restored rather than cleared, so an Instantiate nested inside the copying does not
  // switch activation back on for the outer one.
  bool wasInstantiating = instantiating_;
  instantiating_ = true;
  GameObject* root = CopyTree(original, nullptr, map, made);
  instantiating_ = wasInstantiating;
  for (GameObject* o : made)
    for (auto& c : o->components_) c->RemapReferences(map);
  if (parent) root->transform().SetParent(parent, false);
  // The placement is in world space, so it comes after SetParent: under an unrotated, unscaled
  // parent at x = 10, a wanted x of 12 becomes a local x of 2.
  if (placement) {
    root->transform().SetPosition(placement->first);
    root->transform().SetRotation(placement->second);
  }
  // Components wake only now, with the whole copy in place and its references re-pointed.
  RefreshActivation(*root);
  return root;
}

void Scene::ActivateComponent(Component& c) {
  // Awake runs once in a component's life, even if the component is disabled. The flag is set
  // first, so a nested activation cannot run it again.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Tested after Awake, which may have disabled the component or removed its object.
  if (c.enabled_ && !c.destroyed_) c.OnEnable();
}

void Scene::DeactivateComponent(Component& c) {
  if (c.enabled_ && c.awoken_) c.OnDisable();
  // Comes after OnDisable, so routines started there stop as well. It also covers a disabled
  // component, which gets no OnDisable.
  routines_.StopOwner(&c);
}

void Scene::RefreshActivation(GameObject& root) {
  if (instantiating_) return;
  bool now = root.activeInHierarchy() && !root.destroyed_;
  if (now != root.wasActiveInHierarchy_) {
    // Set before the callbacks, so a nested refresh of this object sees no change and does not
    // repeat them, and Live already answers with the new state.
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
  // A copy, as callbacks may change the child list during the walk. The walk goes on even when
  // this object did not change, since a child's own state may have.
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
  // The component is not marked here, so it keeps running until the flush. Queued twice, it is
  // still removed once, as the flush tests destroyed_ first.
  pendingComponents_.push_back(component);
}

void Scene::DestroyImmediate(GameObject* object) {
  // Tests removed_ rather than destroyed_, so an object already waiting for the end of the frame
  // can still be removed now.
  if (!object || object->removed_) return;
  RemoveNow(object);
  Compact();
}

void Scene::RemoveNow(GameObject* object) {
  RemoveTree(object);
  // RemoveTree unhooks descendants only; the top object is still in its parent's child list and
  // leaves it here.
  if (object->transform().parent()) object->transform().SetParent(nullptr, false);
}

void Scene::RemoveTree(GameObject* object) {
  // Depth first: children go before their parent, as they were made after it. A copy of the
  // list, as a callback may move objects about.
  Transform& t = object->transform();
  std::vector<Transform*> kids = t.children();
  for (Transform* child : kids)
    if (!child->gameObject().removed_) RemoveTree(&child->gameObject());
  // The subtree leaves together: the children let go of this object at once, not one by one.
  for (Transform* child : kids) {
    if (child->parent_ == &t) child->parent_ = nullptr;
    else if (child->parent_) child->SetParent(nullptr, false);  // a callback moved it
  }
  std::erase_if(t.children_, [&t](Transform* c) { return c->parent_ != &t; });
  object->destroyed_ = true;
  object->removed_ = true;
  for (auto& c : object->components_) {
    if (c->destroyed_) continue;
    if (object->wasActiveInHierarchy_) DeactivateComponent(*c);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    // Routines started by OnDisable or OnDestroy die too.
    routines_.StopOwner(c.get());
  }
  object->wasActiveInHierarchy_ = false;
  tweens_->CancelTarget(object);
  for (auto& [id, listener] : removalListeners_) listener(object);
  for (auto& c : object->components_) components_[c->sceneSlot_] = nullptr;
  ++componentsRevision_;
  ++removedObjects_;
  needsCompact_ = true;
}

void Scene::RemoveComponentNow(Component& c) {
  GameObject& owner = *c.owner_;
  if (owner.wasActiveInHierarchy_) DeactivateComponent(c);
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  routines_.StopOwner(&c);
  components_[c.sceneSlot_] = nullptr;
  ++componentsRevision_;
  // Out of its object's list at once; freed with the next compaction, as pending lists and
  // the frame step may still point at it.
  auto& list = owner.components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &c) {
      removedComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  needsCompact_ = true;
}

const std::vector<Component*>& Scene::ComponentsOfKind(std::type_index kind,
                                                       bool (*isKind)(const Component*)) const {
  auto [it, made] = kinds_.try_emplace(kind);
  KindList& list = it->second;
  if (made || list.revision != componentsRevision_) {
    list.revision = componentsRevision_;
    list.components.clear();
    for (Component* c : components_)
      if (c && !c->destroyed() && isKind(c)) list.components.push_back(c);
  }
  return list.components;
}

void Scene::Compact() {
  // needsCompact_ stays set on this early return, so a later call does the work, such as the one
  // that ends FlushDestroys.
  if (!needsCompact_ || stepping_ || !pendingObjects_.empty() || !pendingComponents_.empty())
    return;
  needsCompact_ = false;
  g_freeEpoch.fetch_add(1, std::memory_order_relaxed);
  removedComponents_.clear();
  size_t kept = 0;
  for (auto& o : objects_) {
    if (o->removed_) continue;
    o->sceneSlot_ = kept;
    // Closes gaps in order: with slots 0 to 3 and 1 removed, object 2 moves to slot 1 and object 3
    // to slot 2. Moving onto a removed entry frees that object there and then; before the first
    // gap a pointer moves onto itself, which unique_ptr allows.
    objects_[kept++] = std::move(o);
  }
  objects_.resize(kept);  // frees the removed objects and their components
  removedObjects_ = 0;
  kept = 0;
  for (Component* c : components_) {
    if (!c) continue;
    c->sceneSlot_ = kept;
    components_[kept++] = c;
  }
  components_.resize(kept);
}

void Scene::FlushDestroys() {
  // Callbacks may queue further destroys, so this repeats until both lists are empty. Swapping
  // each list into a local keeps those additions from disturbing the loop over it.
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    std::vector<Component*> comps;
    comps.swap(pendingComponents_);
    for (Component* c : comps)
      if (!c->destroyed_) RemoveComponentNow(*c);
    std::vector<GameObject*> objs;
    objs.swap(pendingObjects_);
    // A child may have been removed with its parent already; it is still in memory until the
    // compaction below.
    for (GameObject* o : objs)
      if (!o->removed_) RemoveNow(o);
  }
  Compact();
}

void Scene::Step(float unscaledDeltaTime) {
  CurrentScope scope(this);
  time_.Advance(unscaledDeltaTime);
  // Slots stay put while the step walks them; an immediate destroy compacts at the end.
  stepping_ = true;
  // The fixed steps this frame completes come first, as physics steps do.
  while (time_.FixedStepDue()) {
    time_.TakeFixedStep();
    routines_.ResumeFixedStep();
  }
  // Counted once: a component added by a Start callback lies past the count and starts in the next
  // frame.
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && !c->started_ && Live(*c)) {
      c->started_ = true;
      c->Start();
    }
  }
  count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // The recount above includes components added during the start loop; the started_ test holds
    // back their Update until Start has run.
    if (c && c->started_ && Live(*c)) c->Update();
  }
  routines_.ResumeDue();
  tweens_->Advance();
  // Must be cleared before the flush, or its Compact would return without freeing anything.
  stepping_ = false;
  FlushDestroys();
  audio_->Advance(static_cast<double>(unscaledDeltaTime));
}

void Scene::SetPaused(bool paused) {
  CurrentScope scope(this);
  audio_->SetPaused(paused);
  size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && Live(*c)) c->OnApplicationPause(paused);
  }
}

// Objects marked for destruction are left out at once, while ObjectCount still includes them until
// they are removed. Templates are included.
std::vector<GameObject*> Scene::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

// With duplicate names the earliest created object wins. Templates are skipped, inactive objects
// are not.
GameObject* Scene::Find(const std::string& name) const {
  for (const auto& o : objects_)
    if (!o->destroyed_ && !o->isTemplate() && o->name == name) return o.get();
  return nullptr;
}

std::uint64_t Scene::AddRemovalListener(RemovalListener listener) {
  removalListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Scene::RemoveRemovalListener(std::uint64_t id) {
  std::erase_if(removalListeners_, [id](const auto& e) { return e.first == id; });
}

// Goes by the original's own scene, not the thread's current one, so the copy lands beside its
// original.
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
