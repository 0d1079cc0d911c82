// A box collider: an oriented box in its object's space that ray casts can hit.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace brevant {

class BoxCollider : public ComponentOf<BoxCollider> {
 public:
  Vector3 center{0, 0, 0};  // in the object's local space
  Vector3 size{1, 1, 1};
  bool isTrigger = false;

  // The world-space axis-aligned box around the collider.
  Bounds bounds() const;
  // Distance and point where a world ray first meets the box, if within maxDistance.
  std::optional<float> IntersectRay(const Ray& ray, float maxDistance, Vector3* point,
                                    Vector3* normal) const;

  // Known to the physics: enabled, on an object active in the scene.
  bool registered() const { return physicsSlot_.value >= 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // The collider's entry in the physics while registered; a copy starts unregistered.
  struct Slot {
    std::int32_t value = -1;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) = delete;
  };
  Slot physicsSlot_;
};

}  // namespace brevant
