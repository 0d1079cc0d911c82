// Base of every scene component: the engine callbacks, cloning support, routines and messages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"

namespace brevant {

class GameObject;
class Transform;
class Scene;

// Maps each object, transform and component of a template to its copy while instantiating, so that
// components can point their references into the copy instead of the template. Every pair is
// added before the first look-up, so a sorted flat list serves better than a hash map.
class CloneMap {
 public:
  void Add(const void* from, void* to) {
    pairs_.push_back({from, to});
    sorted_ = false;
  }
  // Replaces p by its copy when p lies inside the copied hierarchy; leaves it otherwise.
  template <class T>
  void Remap(T*& p) const {
    if (!p) return;
    if (void* copy = Find(static_cast<const void*>(p))) p = static_cast<T*>(copy);
  }
  template <class Container>
  void RemapAll(Container& c) const {
    for (auto& p : c) Remap(p);
  }

 private:
  struct Pair {
    const void* from;
    void* to;
  };
  void* Find(const void* from) const {
    if (!sorted_) {
      std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) {
        return std::less<const void*>()(a.from, b.from);
      });
      sorted_ = true;
    }
    auto it = std::lower_bound(
        pairs_.begin(), pairs_.end(), from,
        [](const Pair& a, const void* f) { return std::less<const void*>()(a.from, f); });
    return it != pairs_.end() && it->from == from ? it->to : nullptr;
  }
  mutable std::vector<Pair> pairs_;
  mutable bool sorted_ = true;
};

class Component {
 public:
  Component() = default;
  // A copy starts detached and un-started; only the authored fields of the subclass carry over.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  // Engine callbacks, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  // A named message sent to the object; return true when this component handles it.
  virtual bool ReceiveMessage(std::string_view /*name*/) { return false; }

  // Copies this component's authored state; ComponentOf<T> implements it.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a copy: point references into the copied hierarchy.
  virtual void RemapReferences(const CloneMap& /*map*/) {}

  // Routines run from now until their first wait; they stop when this component is destroyed or
  // its object is deactivated.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  size_t sceneSlot_ = 0;  // index in the scene's component list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

// Gives a component class its copy operation; `Base` is the component class it extends.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace brevant
