// Keeps track of every semitone player, so a transition can find the ones now playing.
#pragma once

#include <vector>

namespace brevant {

class SemitoneVariationPlayer;

class SemitoneHandler {
 public:
  static SemitoneHandler& Instance();

  void RegisterPlayer(SemitoneVariationPlayer* player);
  void UnregisterPlayer(SemitoneVariationPlayer* player);
  const std::vector<SemitoneVariationPlayer*>& AllPlayers() const { return _players; }
  // The registered players whose IsPlaying is set.
  std::vector<SemitoneVariationPlayer*> ActivePlayers() const;

 private:
  std::vector<SemitoneVariationPlayer*> _players;
};

}  // namespace brevant
