// Downward probes that skip removed objects, and the owner of a board object.
#include "generation/scene_probes.h"

#include "platform/physics/box_collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"

namespace brevant {

std::optional<RaycastHit> ProbeDown(const Scene& scene, Vector3 origin, float length,
                                    LayerMask mask, QueryTriggerInteraction triggers) {
  Scene& s = const_cast<Scene&>(scene);
  return s.physics().Raycast(origin, Vector3::Down(), length, mask, triggers,
                             [](const BoxCollider& c) { return !c.gameObject().destroyed(); });
}

// The walk starts at the object itself, so a Hole's own object yields that Hole; reaching the root
// without finding one gives null.
Hole* OwningHole(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (Hole* h = t->gameObject().GetComponent<Hole>()) return h;
  return nullptr;
}

}  // namespace brevant
