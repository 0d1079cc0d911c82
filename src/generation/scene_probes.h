// Downward probes and ownership lookups shared by the land and obstacle builders.
#pragma once

#include <optional>

#include "platform/math/vector.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"

namespace brevant {

class GameObject;
class Hole;
class Scene;

// The nearest hit of a straight-down ray that is not on an object already marked for removal:
// a build that runs at once must not see land it has just removed.
std::optional<RaycastHit> ProbeDown(
    const Scene& scene, Vector3 origin, float length, LayerMask mask,
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The hole an object belongs to: the first Hole on it or on one of its parents.
Hole* OwningHole(const GameObject& object);

// Positions equal within the engine's tolerance (1e-5 on the squared distance).
inline bool SamePosition(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-5f; }

}  // namespace brevant
