// The clip entries of the sound manager: an effect's clip by type, and the unfold notes by level.
#pragma once

#include "platform/audio/audio_clip.h"
#include "presentation/sfx_type.h"

namespace brevant {

struct SFXClip {
  SFXType type = SFXType::Empty;
  AudioClipRef clip;
  bool loops = false;
};

struct UnfoldClip {
  int level = 0;
  AudioClipRef clip;
  float pitch = 1;
};

}  // namespace brevant
