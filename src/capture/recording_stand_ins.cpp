// What the stand-in screenshot notes of the board.
#include "capture/recording_stand_ins.h"

#include "flow/lm.h"
#include "platform/scene/game_object.h"
#include "puzzle/hole.h"

namespace brevant {

void ScreenshotCamera::TakeScreenshot() {
  const Hole* h = LM::inst ? LM::inst->currentHole : nullptr;
  if (!h || !h->startPosition || !h->endPosition) return;
  shots.push_back({h->startPosition->gameObject().activeSelf(), h->endPosition->position()});
}

}  // namespace brevant
