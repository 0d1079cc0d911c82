// Where the next shape goes, shown on the board: while a hole's first shape waits for its drop a
// ring round the start tile pulses in the drop colour (later drop spots are the laid tiles, which
// pulse as markers); a dragged shape casts its footprint on the cells under it, and once it has
// snapped to a spot the cells it will cover light up in the drop colour, so the player sees where
// and which way round it lands before letting go.
#pragma once

#include <vector>

#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace brevant {

class Board;
class Transform;

class DropSpotLook : public ComponentOf<DropSpotLook> {
 public:
  enum class Shown { Nothing, Shadow, Footprint };

  // Above the laid tiles and the markers, under a shape.
  static constexpr float kHeight = 0.03f;
  // A footprint not yet over a spot is a shadow of this darkness.
  static constexpr float kShadowAlpha = 0.3f;

  // Set by the composition root: flat quads, one a cell of the largest footprint, sharing
  // `cellMaterial`; the ring laid round the start tile, with `ringMaterial`.
  std::vector<Transform*> cells;
  Transform* startRing = nullptr;
  MaterialRef cellMaterial, ringMaterial;

  void Update() override;
  void RemapReferences(const CloneMap& map) override {
    map.RemapAll(cells);
    map.Remap(startRing);
  }

  // What is on show now (for tests and checks of a picture).
  Shown shown() const { return shown_; }
  const std::vector<Vector3>& litCells() const { return lit_; }
  bool ringShown() const { return ring_; }

 private:
  Shown shown_ = Shown::Nothing;
  std::vector<Vector3> lit_;
  bool ring_ = false;
};

}  // namespace brevant
