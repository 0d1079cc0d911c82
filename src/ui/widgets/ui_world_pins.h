// UI drawn over the 3D scene: a floating text pinned to a world point, and a pulsing image.
#pragma once

#include <string>

#include "platform/math/vector.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;
class Image;
class RectTransform;
class Text;

// A score or a short word that floats over a world point and shrinks as the camera zooms out.
class UITextPosition : public ComponentOf<UITextPosition> {
 public:
  Vector3 worldTarget;
  Camera* _camera = nullptr;
  RectTransform* _rect = nullptr;
  Text* uiText = nullptr;

  void ShowScore(Vector3 target, const std::string& score, int fontSize, float alpha, bool flash);
  void SetWorldTarget();
  void Update() override;
  void RemapReferences(const CloneMap& map) override;
};

// An image that pulses between faint and full.
class UIHelpFlasher : public ComponentOf<UIHelpFlasher> {
 public:
  Image* flasher = nullptr;
  void Update() override;
  void RemapReferences(const CloneMap& map) override { map.Remap(flasher); }
};

// The pulse shared by the flashers: white, alpha rising and falling twice a second.
float FlashAlpha(double time);

}  // namespace brevant
