// A sound as data: notes of named instruments at times, rendered into one clip.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/synth/instrument.h"

namespace brevant {

struct NoteEvent {
  std::string instrument;
  double hz = 440;
  double at = 0;     // seconds from the clip's start
  double gain = 1;   // linear
  double hold = -1;  // seconds before the note lets go; below 0 it rings out by itself
};

struct SoundRecipe {
  std::string name;
  std::vector<NoteEvent> notes;
  double length = 0;       // seconds; 0 lasts until the last note has died away
  double fadeOut = 0.005;  // seconds over which the clip's end fades to silence
};

using InstrumentSet = std::map<std::string, Instrument, std::less<>>;

}  // namespace brevant
