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
  static constexpr Color kStartColor{0.36f, 0.73f, 0.39f};  // green
  static constexpr Color kEndColor{0.94f, 0.44f, 0.40f};    // coral
  static constexpr Color kGroundColor{0.93f, 0.90f, 0.84f};
  static constexpr Color kCubeColor{0.30f, 0.43f, 0.64f};
  // Cells of the cubes: a two-cube shape along +x and a single cube. None is the mirror
  // image (x and z swapped) of another, so a mirrored view would show.
  static constexpr Vector3 kCubeCells[3] = {{3, 0, 2}, {4, 0, 2}, {1, 0, 4}};
  static constexpr Vector3 kRigPosition{3, 0, 3};  // the middle of the board
  static constexpr Vector3 kCameraOffset{-6, 9, -6};
  static constexpr float kOrthographicSize = 9.6f;
};

// Builds the board, its camera rig with the background gradient, a puff emitter and the title.
void BuildDemoScene(Scene& scene);

}  // namespace brevant
