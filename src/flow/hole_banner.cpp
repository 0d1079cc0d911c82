// The banner's text follows the level state.
#include "flow/hole_banner.h"

#include <string>

#include "flow/lm.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "puzzle/hole.h"

namespace brevant {

// Polls the level manager each frame and derives the line from the hole's type and the level
// state, so no other code has to announce a change.
void HoleBanner::Update() {
  LM* lm = LM::inst;
  if (!text || !lm || !lm->currentHole) return;
  const bool beforePlay =
      lm->state == GameState::Logo || lm->state == GameState::Prepare || lm->state == GameState::Intro;
  int n = lm->currentHole->hole;
  if (lm->currentHole->holeType == GameType::Daily) {
    text->text = lm->state == GameState::Over ? "Daily hole solved" : "Daily hole";
    return;
  }
  switch (lm->state) {
    case GameState::Over:
      // While the completion sequence runs, winInProcess holds back the invitation; after hole 4
      // it then names hole 5.
      text->text = lm->winInProcess ? "Solved!" : "Solved! Tap or press N for hole " + std::to_string(n + 1);
      break;
    case GameState::Setup:
      text->text = "Building the next hole...";
      break;
    default:
      text->text.clear();  // the HUD names the hole in play
      break;
  }
  // The || binds before the ?:, so either condition alone gives alpha 0.
  if (group) group->alpha = beforePlay || text->text.empty() ? 0 : 1;
}

}  // namespace brevant
