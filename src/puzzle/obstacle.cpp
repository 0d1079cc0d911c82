// Obstacle registration and blocking box.
#include "puzzle/obstacle.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

namespace brevant {

std::vector<Obstacle*> Obstacle::obstacles;

void Obstacle::Awake() {
  // Keeps the list free of duplicates should Awake run again for the same obstacle.
  if (std::find(obstacles.begin(), obstacles.end(), this) == obstacles.end())
    obstacles.push_back(this);
}

// Without this the static list would keep a dangling pointer.
void Obstacle::OnDestroy() { std::erase(obstacles, this); }

void Obstacle::RemapReferences(const CloneMap& map) {
  map.Remap(_visual);
  map.Remap(blockingRenderer);
}

Bounds Obstacle::GetBlockingBounds() const {
  if (!blockingRenderer) return Bounds(transform().position(), Vector3::One());
  Bounds b = blockingRenderer->bounds();
  // Extents are half sizes and the centre stays, so a box from 0 to 1 becomes -0.5 to 1.5.
  b.extents.y += 0.5f;
  return b;
}

}  // namespace brevant
