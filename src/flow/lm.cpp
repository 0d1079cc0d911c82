// The level manager's lifetime: one instance per scene; the play world's boots the level flow.
#include "flow/lm.h"

#include "platform/render/particles.h"
#include "platform/scene/scene.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {

// Publishes the latest awakened level manager through a static pointer, starts the boot routine
// only where runsLevelFlow is set, and passes its object pointers through a CloneMap.
LM* LM::inst = nullptr;

void LM::Awake() { inst = this; }

void LM::OnDestroy() {
  // A newer instance may already have replaced this one in Awake; clearing unconditionally would
  // lose it.
  if (inst == this) inst = nullptr;
}

void LM::Start() {
  if (paletteRoot) paletteRoot->SetLocalPosition({0, kPaletteStartY, 0});
  if (runsLevelFlow) StartRoutine(Boot());
}

void LM::RemapReferences(const CloneMap& map) {
  map.Remap(currentShape);
  map.RemapAll(levelShapesOnBoard);
  map.RemapAll(levelShapesInPlay);
  map.Remap(worldPivot);
  map.Remap(unusedPiecesParticle);
  map.RemapAll(possibleMoves);
  map.Remap(currentHole);
  // The generation and flow bases remap their own pointers.
  RemapGeneration(map);
  RemapFlow(map);
  map.Remap(worldFinger);
  map.Remap(worldFingerPos);
  map.Remap(draggingShape);
  map.Remap(draggingShapeHolder);
  map.Remap(camera);
  map.Remap(paletteCamera);
  map.RemapAll(uiSlots);
  map.RemapAll(hintSlotNumbers);
  map.Remap(paletteRoot);
  map.Remap(paletteIntroFlasher);
}

}  // namespace brevant
