// A board without edges: one endless ground tile and a board with its masks and pivot, for
// rolling shapes where only their own laid tiles can block them (checks, tools, tests).
#pragma once

#include "platform/physics/layers.h"

namespace brevant {

class GameObject;
class Board;
class Scene;

// The placement mask of a board: ground tiles, obstacles and laid faces.
LayerMask BoardPlacementMask();

struct OpenGround {
  Board* board = nullptr;
  GameObject* ground = nullptr;
};

// Creates the board (with one marker template) and the endless ground in `scene`.
OpenGround MakeOpenGround(Scene& scene);

}  // namespace brevant
