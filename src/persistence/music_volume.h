// The music volume of the save record (0 to 1) as the mixer's decibels: the game manager hands it
// to the mixer at load, the music manager whenever the record's volume changes.
#pragma once

#include <algorithm>

namespace brevant {

// -40 dB at 0 (the mixer mutes there) to -8 dB at 1, in a straight line; a volume outside 0..1
// counts as the nearer end.
inline float MusicVolumeDecibels(float musicVol) {
  return -40.0f + (-8.0f - -40.0f) * std::clamp(musicVol, 0.0f, 1.0f);
}

}  // namespace brevant
