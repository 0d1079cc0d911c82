// Two board questions the level flow asks: the ground point between a hole's markers, and the
// ground tile under a point.
#pragma once

#include "platform/math/vector.h"

namespace brevant {

class GameObject;
class Hole;
class LM;

// Halfway between the hole's start and end markers, at ground height.
Vector3 GroundMidpoint(const Hole& h);
// The first object tagged "Ground" on a ray from 2 units above `point` straight down, 3 units
// long, on the placement layers; laid faces and shapes above it are looked through.
GameObject* GroundTileUnder(const LM& lm, Vector3 point);

}  // namespace brevant
