// Playing a sound effect from anywhere in the game: the scene's sound manager plays it, and a
// scene without one (a tool's, a test's) stays silent.
#pragma once

#include "presentation/sfx_type.h"

namespace brevant {

// The effect `t` through SM::PlaySFX; `resetPitch` plays it at its own pitch.
void PlaySound(SFXType t, bool resetPitch = false);

}  // namespace brevant
