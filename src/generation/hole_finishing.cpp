// Finishing a hole: its obstacle markers become gaps and every land tile learns whether it shows
// an exposed edge.
#include "generation/lm_generation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
#include "puzzle/obstacle.h"

namespace brevant {

Routine LMGeneration::OptimiseHole(Hole& parent) {
  if (MayYield()) co_await NextFrame();
  if (MayYield()) co_await NextFrame();

  for (Obstacle* o : parent.obstacles) {
    if (!o) continue;
    Vector3 p = o->transform().position();
    parent.obstacleGaps.push_back({p.x, 0, p.z});
    Destroy(&o->gameObject());
  }
  parent.obstacles.clear();
  if (MayYield()) co_await NextFrame();

  // A tile shows its edge towards -x or -z when the neighbour there is no land.
  for (GroundPiece* tile : parent.groundPieces) {
    if (!tile || tile->setShadow) continue;
    Vector3 p = tile->transform().position();
    for (Vector3 step : {Vector3{-1, 0, 0}, Vector3{0, 0, -1}}) {
      const bool open = OpenBeside(p + step);
      tile->SetShadow(open);
      if (open) break;
    }
    if (ShouldYield()) co_await NextFrame();
  }
}

}  // namespace brevant
