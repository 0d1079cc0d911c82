// The listeners of the board's events: the HUD, the tutorial, the notices and the level flow, as
// the game and the tools wire them.
#pragma once

namespace brevant {

class LM;

// Points every event of `lm`'s board at its listener. Each listener finds its screen when the
// event comes; a screen that is not in the scene is left out.
void ListenToBoard(LM& lm);

}  // namespace brevant
