// A board without edges: one endless ground tile, a level manager with its masks and pivot, for
// rolling shapes where only their own laid tiles can block them (checks, tools, tests).
#pragma once

#include "platform/physics/layers.h"

namespace brevant {

class GameObject;
class LM;
class Scene;

// The placement mask of a board: ground tiles, obstacles and laid faces.
LayerMask BoardPlacementMask();

struct OpenGround {
  LM* lm = nullptr;
  GameObject* ground = nullptr;
};

// Creates the level manager (with one marker template) and the endless ground in `scene`.
OpenGround MakeOpenGround(Scene& scene);

}  // namespace brevant
