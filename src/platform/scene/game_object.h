// A scene object: name, tag, layer, active flag, a transform and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace brevant {

class BoxCollider;
class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and all its parents active (a template is never active in the scene).
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool isTemplate() const;
  bool destroyed() const { return destroyed_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
  }
  // This object and its descendants, depth first; inactive ones only when asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named message on every component that handles it; no receiver is required.
  void SendMessage(std::string_view message);

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> c);
  void OnParentChanged();
  // Tells the scene's systems that cached world data of this object (collider boxes) is stale.
  void OnWorldPlacementChanged();
  void MarkDestroyed() {
    destroyed_ = true;
    for (Transform* child : transform_.children()) child->gameObject().MarkDestroyed();
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(out, includeInactive);
  }

  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool template_ = false;
  bool destroyed_ = false;
  bool removed_ = false;  // out of the scene; freed at the next compaction
  size_t sceneSlot_ = 0;  // index in the scene's object list
  bool wasActiveInHierarchy_ = false;
  friend class Physics;
  int collidersRegistered_ = 0;          // enabled colliders of this object known to the physics
  BoxCollider* soleCollider_ = nullptr;  // the one, while there is exactly one known to be
};

}  // namespace brevant
