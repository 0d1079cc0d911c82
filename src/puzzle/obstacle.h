// An obstacle standing on the board; every live obstacle is listed in Obstacle::obstacles.
#pragma once

#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace brevant {

class GameObject;
class Renderer;

class Obstacle : public ComponentOf<Obstacle> {
 public:
  static std::vector<Obstacle*> obstacles;

  GameObject* _visual = nullptr;
  Renderer* blockingRenderer = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
  // Without a blocking renderer a unit box on the obstacle; else the renderer's box, one unit
  // taller (half up, half down).
  Bounds GetBlockingBounds() const;
};

}  // namespace brevant
