// A 2D element pinned over a 3D point: every frame its rectangle moves to the screen position of
// its target's ground point under a camera. The rectangle is anchored at its canvas's bottom left.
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
  Transform* target = nullptr;
  Camera* _camera = nullptr;
  RectTransform* _rect = nullptr;
  Vector2 _offsetWorld;  // added to the ground point: x across, y up
  std::vector<Image*> flashers;  // pulse between faint and bright white while pinned

  // Follows `t` from now on, starting from its present ground point.
  void SetTarget(Transform* t) {
    target = t;
    haveGround_ = false;
  }
  void Update() override;
  void RemapReferences(const CloneMap& map) override;
  // Moves the rectangle now, as a frame would.
  void Place();

 private:
  // A lifted target (a shape being rolled or raised) keeps the point it had on the ground.
  Vector3 ground_;
  bool haveGround_ = false;
};

}  // namespace brevant
