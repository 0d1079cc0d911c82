// The sound manager: plays effects and unfold notes. Playback comes with the audio work; for now
// it keeps a record of what was asked to play, which the rules and tests read.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "presentation/sfx_type.h"

namespace brevant {

class SM : public ComponentOf<SM> {
 public:
  static SM* inst;

  struct UnfoldNote {
    int level;
    float volume;  // factor of the effect volume
  };
  std::vector<SFXType> playedEffects;
  std::vector<UnfoldNote> playedUnfolds;

  void Awake() override;
  void OnDestroy() override;

  void PlaySFX(SFXType t, bool resetPitch = false);
  // Plays the note of the level manager's current unfold level (the argument is not used).
  void PlayUfold(int level = 0);
  void PlayUfold_UndoSoft();
  int CountPlayed(SFXType t) const;

  // The completion's flourishes: a random embellishment, and the harp run started `samples` of
  // the way before its end (1 plays all of it).
  std::vector<float> playedHarps;
  int playedEmbellishments = 0;
  void PlayEmbelishment() { ++playedEmbellishments; }
  void PlayHarp(float samples) { playedHarps.push_back(samples); }
};

}  // namespace brevant
