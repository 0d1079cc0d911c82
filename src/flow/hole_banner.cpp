// The banner's text follows the level state.
#include "flow/hole_banner.h"

#include <string>

#include "flow/lm.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "puzzle/hole.h"

namespace brevant {

void HoleBanner::Update() {
  LM* lm = LM::inst;
  if (!text || !lm || !lm->currentHole) return;
  int n = lm->currentHole->hole;
  switch (lm->state) {
    case GameState::Over:
      text->text = "Solved! Press N for hole " + std::to_string(n + 1);
      break;
    case GameState::Setup:
      text->text = "Building the next hole...";
      break;
    default:
      text->text.clear();
      break;
  }
  if (band) band->SetActive(!text->text.empty());
}

}  // namespace brevant
