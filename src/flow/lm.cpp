// The level manager's lifetime: one instance per scene.
#include "flow/lm.h"

#include "platform/render/particles.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

LM* LM::inst = nullptr;

void LM::Awake() { inst = this; }

void LM::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void LM::Update() { AnimatePossibleMoves(scene().time().deltaTime); }

void LM::RemapReferences(const CloneMap& map) {
  map.Remap(currentShape);
  map.RemapAll(levelShapesOnBoard);
  map.RemapAll(levelShapesInPlay);
  map.Remap(worldPivot);
  map.Remap(unusedPiecesParticle);
  map.RemapAll(possibleMoves);
  map.Remap(currentHole);
}

}  // namespace brevant
