// The size of a face's look: a face on a shape stands at scale 0.95 and a laid face shrinks to
// 0.4, yet a laid face must cover its tile so the laid path reads as the tiles the player built.
#pragma once

namespace brevant {

struct FaceLook {
  // The look's share of a tile once laid: a thin seam of land shows between laid faces.
  static constexpr float kLaidSize = 0.92f;
  static constexpr float kLaidScale = 0.4f, kAttachedScale = 0.95f;

  // The mesh scale (across the face) for a face of uniform scale `faceScale`: 1 on a shape
  // (0.95 and up), growing as the face shrinks so that at 0.4 the look spans kLaidSize of a tile.
  // In between the look's size glides steadily, so the shrink never makes it flicker.
  static float MeshScale(float faceScale);
};

}  // namespace brevant
