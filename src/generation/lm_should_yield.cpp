// When a build in the background gives the frame back, and the level manager behind the state.
#include "flow/lm.h"
#include "generation/lm_generation.h"
#include "platform/scene/component.h"
#include "puzzle/hole.h"

namespace brevant {

LM& LMGeneration::lm() { return static_cast<LM&>(*this); }
const LM& LMGeneration::lm() const { return static_cast<const LM&>(*this); }

bool LMGeneration::ShouldYield() {
  if (aiActive) return false;
  yieldCounter = (yieldCounter + 1) % 6;
  return yieldCounter == 0;
}

void LMGeneration::RemapGeneration(const CloneMap& map) {
  map.RemapAll(currentHoles);
  map.Remap(currentDaily);
}

}  // namespace brevant
