// A scene: owns its objects, steps them one frame at a time, and holds the scene-wide systems.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/render_settings.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/scene/routine_scheduler.h"

namespace brevant {

class TweenEngine;
class Physics;
class AudioSystem;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being stepped, or the most recently made one still alive.
  static Scene* Current();
  static Scene& CurrentOrDie();
  // Makes this the calling thread's current scene: for a scene built on another thread and
  // handed over whole, which only the thread that made it saw as current.
  void MakeCurrent();

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // A template: never active in the scene itself, copied by Instantiate.
  GameObject* CreateTemplate(std::string name);
  // A deep copy of `original` and its descendants, components included. References that point
  // inside the copied hierarchy are pointed at the copies.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);
  // Marks the object and its descendants for removal at the end of the frame.
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  // Removes at once (its memory goes at the next compaction); for tools and tear-down, not for
  // play.
  void DestroyImmediate(GameObject* object);

  // One frame: the fixed steps it completes, starts, updates in creation order, routines,
  // tweens, destroys, then the sound moves on by the frame's unscaled time.
  void Step(float unscaledDeltaTime);
  // The app goes to the background (true) or comes back: its sound holds still meanwhile, and
  // every active component is told (OnApplicationPause).
  void SetPaused(bool paused);

  FrameTime& time() { return time_; }
  const FrameTime& time() const { return time_; }
  RoutineScheduler& routines() { return routines_; }
  TweenEngine& tweens() { return *tweens_; }
  RenderSettings& renderSettings() { return renderSettings_; }
  const RenderSettings& renderSettings() const { return renderSettings_; }
  Physics& physics() { return *physics_; }
  AudioSystem& audio() { return *audio_; }

  // Every live object, in creation order.
  std::vector<GameObject*> Objects() const;
  GameObject* Find(const std::string& name) const;
  template <class T>
  std::vector<T*> FindComponents() const {
    // The components of each kind asked for are remembered until a component comes or goes, so
    // the renderer's lists of cameras, renderers and emitters cost no search of the scene in a
    // frame that adds or removes nothing.
    const std::vector<Component*>& kind = ComponentsOfKind(
        typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    std::vector<T*> out;
    out.reserve(kind.size());
    for (Component* c : kind) out.push_back(static_cast<T*>(c));
    return out;
  }
  // Live objects, templates included.
  size_t ObjectCount() const { return objects_.size() - removedObjects_; }
  // Counts the times any scene of the process freed objects or components: while it stands
  // still, no address of a scene object has been reused.
  static std::uint64_t FreeEpoch();

  // Told of each object as it leaves the scene (freed at the next compaction), so a system holding
  // plain pointers to objects
  // (the UI event system's pressed and hovered objects) can let go of them.
  using RemovalListener = std::function<void(const GameObject*)>;
  std::uint64_t AddRemovalListener(RemovalListener listener);
  void RemoveRemovalListener(std::uint64_t id);

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component* c) {
    c->sceneSlot_ = components_.size();
    components_.push_back(c);
    ++componentsRevision_;
  }
  // The live components for which `isKind` holds, in creation order, from the cache while no
  // component has come or gone since it was made.
  const std::vector<Component*>& ComponentsOfKind(std::type_index kind,
                                                  bool (*isKind)(const Component*)) const;
  GameObject* Adopt(std::unique_ptr<GameObject> object);
  // Enabled, not destroyed, on an object active in the hierarchy: the activation pass keeps
  // wasActiveInHierarchy_ up to date, so no walk up the parents is needed.
  static bool Live(const Component& c) {
    return c.enabled_ && !c.destroyed_ && c.owner_->wasActiveInHierarchy_;
  }
  void RefreshActivation(GameObject& root);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void FlushDestroys();
  void RemoveNow(GameObject* object);
  void RemoveTree(GameObject* object);
  void RemoveComponentNow(Component& c);
  // Frees what was removed and closes the gaps, unless a frame step or a pending destroy still
  // holds pointers to it.
  void Compact();
  GameObject* CopyTree(const GameObject& original, Transform* parent, CloneMap& map,
                       std::vector<GameObject*>& made);
  GameObject* InstantiateAt(const GameObject& original, Transform* parent,
                            const std::pair<Vector3, Quaternion>* placement);

  FrameTime time_;
  RenderSettings renderSettings_;
  RoutineScheduler routines_{time_};
  std::unique_ptr<TweenEngine> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<AudioSystem> audio_;
  // Creation order. Each object and component knows its slot, so removal is a mark, and the gaps
  // are closed in one sweep by Compact instead of a search per removed thing.
  std::vector<std::unique_ptr<GameObject>> objects_;  // removed ones stay until compaction
  std::vector<Component*> components_;                // null where removed
  std::uint64_t componentsRevision_ = 0;              // moves on whenever a component comes or goes
  struct KindList {
    std::uint64_t revision = 0;
    std::vector<Component*> components;
  };
  mutable std::unordered_map<std::type_index, KindList> kinds_;  // see ComponentsOfKind
  std::vector<std::unique_ptr<Component>> removedComponents_;    // destroyed on their own
  size_t removedObjects_ = 0;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  bool instantiating_ = false;
  bool stepping_ = false;
  bool needsCompact_ = false;
  Scene* previous_ = nullptr;
  std::vector<std::pair<std::uint64_t, RemovalListener>> removalListeners_;
  std::uint64_t nextListenerId_ = 1;
};

// The usual engine calls, on the scene the object belongs to.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);

}  // namespace brevant
