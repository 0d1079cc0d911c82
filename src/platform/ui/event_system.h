// The scene's UI event system: the selected object, pointer hits, and the input module that turns
// input into UI events each frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"
#include "platform/ui/event_data.h"

namespace brevant {

class BaseInputModule;

class EventSystem : public ComponentOf<EventSystem> {
 public:
  // The enabled event system of the scene being stepped (the last one enabled).
  static EventSystem* current();

  // Pixels a pressed pointer must travel before a drag begins.
  int pixelDragThreshold = 10;
  // Selected when the system starts; may be null.
  GameObject* firstSelectedGameObject = nullptr;

  GameObject* currentSelectedGameObject() const { return selected_; }
  GameObject* lastSelectedGameObject() const { return lastSelected_; }
  bool alreadySelecting() const { return selecting_; }
  // Sends a deselect event to the old selection and a select event to the new one. A call made
  // from inside a select or deselect handler is refused (logged).
  void SetSelectedGameObject(GameObject* selected);
  void SetSelectedGameObject(GameObject* selected, BaseEventData& data);

  // The UI under a screen point, topmost first (see RaycastUI). `hits` is cleared first.
  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) const;
  // The pointer was over a UI graphic that takes rays when the module last read it.
  bool IsPointerOverGameObject() const;

  BaseInputModule* currentInputModule() const { return module_; }
  // The module on this object that runs each frame (the first one supported and wanting to run).
  void UpdateModules();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override { UpdateModules(); }
  void RemapReferences(const CloneMap& map) override { map.Remap(firstSelectedGameObject); }

 private:
  void Forget(const GameObject* object);

  GameObject* selected_ = nullptr;
  GameObject* lastSelected_ = nullptr;
  BaseInputModule* module_ = nullptr;
  bool selecting_ = false;
  std::uint64_t removalListener_ = 0;
};

}  // namespace brevant
