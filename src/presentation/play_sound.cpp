// The sound helper over the scene's sound manager.
#include "presentation/play_sound.h"

#include "presentation/sm.h"

namespace brevant {

void PlaySound(SFXType t, bool resetPitch) {
  if (SM::inst) SM::inst->PlaySFX(t, resetPitch);
}

}  // namespace brevant
