// Keeps a face's look the size of a tile whatever scale the rules give the face: a face on a
// shape stands at 0.95 and a laid face shrinks to 0.4, yet a laid face must cover its tile so the
// laid path reads as the tiles the player built.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class Renderer;

class FaceVisualFit : public ComponentOf<FaceVisualFit> {
 public:
  // The look's share of a tile once laid: a thin seam of land shows between laid faces.
  static constexpr float kLaidSize = 0.92f;
  static constexpr float kLaidScale = 0.4f, kAttachedScale = 0.95f;

  Renderer* look = nullptr;  // the face's renderer; its mesh scale is fitted

  // The look's mesh scale for a face of uniform scale `faceScale`: 1 on a shape (0.95 and up),
  // growing as the face shrinks so that at 0.4 the look spans kLaidSize of a tile.
  static float LookScale(float faceScale);

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  float fittedFor_ = -1;
};

}  // namespace brevant
