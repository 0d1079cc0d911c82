// When a build in the background gives the frame back.
#include "generation/lm_generation.h"

namespace brevant {

bool LMGeneration::ShouldYield() {
  if (aiActive) return false;
  yieldCounter = (yieldCounter + 1) % 6;
  return yieldCounter == 0;
}

}  // namespace brevant
