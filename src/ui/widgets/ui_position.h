// A 2D element pinned over a world point: every frame its rectangle moves to the screen position,
// under a camera, of the ground point its target had when it was set (so the element stays put
// while the target lifts away, and a target destroyed later leaves nothing dangling). The
// rectangle is anchored at its canvas's bottom left.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;
class Image;
class RectTransform;
class Transform;

class UIPosition : public ComponentOf<UIPosition> {
 public:
  Camera* _camera = nullptr;
  RectTransform* _rect = nullptr;
  Vector2 _offsetWorld;          // added to the ground point: x across, y up
  std::vector<Image*> flashers;  // pulse between faint and bright white while pinned

  // Pins the element over `t`'s ground point (x, 0, z); a null target unpins it.
  void SetTarget(const Transform* t);
  bool pinned() const { return pinned_; }
  Vector3 groundPoint() const { return ground_; }
  void Update() override;
  void RemapReferences(const CloneMap& map) override;
  // Moves the rectangle now, as a frame would.
  void Place();

 private:
  Vector3 ground_;
  bool pinned_ = false;
};

}  // namespace brevant
