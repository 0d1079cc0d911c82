// An instrument of the synthesiser: sine partials that each ring down at their own rate (struck
// bars, bells, plucked strings, held pads), a band of filtered noise for the strike, and the
// envelope and pitch movements around them.
#pragma once

#include <vector>

namespace brevant {

struct Partial {
  double ratio = 1;  // of the note's frequency
  double gain = 1;
  double decay = 1;  // seconds to fall by 60 dB
};

struct NoiseBand {
  double gain = 0;
  double hz = 2000;     // centre of the band
  double q = 1;         // narrower as it grows
  double decay = 0.02;  // seconds to fall by 60 dB
  double sweepTo = 0;   // when set, the centre slides there over the decay (a whoosh)
  double attack = 0.001;
};

struct Instrument {
  std::vector<Partial> partials;
  NoiseBand noise;
  double attack = 0.002;      // seconds from silence to full
  double release = 0.08;      // seconds to silence once a held note lets go
  double detuneCents = 0;     // above 0, each partial also sounds this far above and below (chorus)
  double glideSemitones = 0;  // the pitch starts this far from the note and slides onto it
  double glideTime = 0;
  double tremoloHz = 0;
  double tremoloDepth = 0;  // 0 … 1
};

}  // namespace brevant
