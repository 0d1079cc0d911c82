// The register of semitone players.
#include "presentation/semitone_handler.h"

#include <algorithm>

#include "presentation/semitone_variation_player.h"

namespace brevant {

// Holds one program-wide list of player pointers, which it does not own. Players add themselves in
// Start and remove themselves in OnDestroy, so transitions walking the list do not meet a
// destroyed one.
SemitoneHandler& SemitoneHandler::Instance() {
  static SemitoneHandler handler;
  return handler;
}

void SemitoneHandler::RegisterPlayer(SemitoneVariationPlayer* player) {
  if (std::find(_players.begin(), _players.end(), player) == _players.end())
    _players.push_back(player);
}

void SemitoneHandler::UnregisterPlayer(SemitoneVariationPlayer* player) {
  _players.erase(std::remove(_players.begin(), _players.end(), player), _players.end());
}

std::vector<SemitoneVariationPlayer*> SemitoneHandler::ActivePlayers() const {
  std::vector<SemitoneVariationPlayer*> out;
  for (SemitoneVariationPlayer* p : _players)
    if (p->IsPlaying) out.push_back(p);
  return out;
}

}  // namespace brevant
