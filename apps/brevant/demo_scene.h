// A small board built in code, shown until the puzzle and its generated holes are wired in.
#pragma once

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace brevant {

class Scene;

// Where the demonstration's pieces are, for tests that look for them in a screenshot.
struct DemoLayout {
  static constexpr int kGridSize = 7;  // tiles at x, z = 0..6
  static constexpr Vector3 kStartTile{1, 0, 1};
  static constexpr Vector3 kEndTile{5, 0, 5};
  static constexpr Color kStartColor{0.36f, 0.73f, 0.39f};  // #5dba63-ish green
  static constexpr Color kEndColor{0.94f, 0.44f, 0.40f};    // coral
  static constexpr Vector3 kCameraOffset{-6, 9, -6};
  static constexpr float kOrthographicSize = 9.6f;
};

// Builds the board, its camera rig with the background gradient, a puff emitter and the title.
void BuildDemoScene(Scene& scene);

}  // namespace brevant
