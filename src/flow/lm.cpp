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

void LM::Awake() {
  Board::Awake();
  inst = this;
  CompletionRecording::Register(this);
}

void LM::OnDestroy() {
  Board::OnDestroy();
  ReleaseLandCells();
  if (inst == this) inst = nullptr;
  CompletionRecording::Unregister(this);
}

void LM::Start() {
  if (paletteRoot) paletteRoot->SetLocalPosition({0, kPaletteStartY, 0});
  if (runsLevelFlow) StartRoutine(Boot());
}

void LM::RemapReferences(const CloneMap& map) {
  Board::RemapReferences(map);
  RemapFlow(map);
  map.RemapAll(hintSlotNumbers);
}

}  // namespace brevant
