// One group of the music: cross-fades from whatever plays now to its own players, fading the
// others out step by physics step and its own in after a pause.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brevant {

class SemitoneVariationPlayer;

class GroupTransitionPlayer : public ComponentOf<GroupTransitionPlayer> {
 public:
  std::vector<SemitoneVariationPlayer*> _semitonePlayers;
  bool _onTransitionStopNewSemitones = true;  // players fading out start no new copies
  float _fadeOutTime = 3, _fadeInAfter = 1, _fadeInTime = 3;

  void TransitionToGroup();

 private:
  struct Claimed {
    SemitoneVariationPlayer* player;
    int claim;
  };
  Routine FadeOut(std::vector<Claimed> players);
  Routine FadeIn(std::vector<Claimed> players);
};

}  // namespace brevant
