// The level manager's hint and win hooks, kept as state and a record of calls until the hint and
// completion work give them their behaviour.
#include "flow/lm.h"
#include "persistence/save_data.h"

namespace brevant {

int LM::HintsUsedOnCurrentHole() const { return saveData ? saveData->hintCount : 0; }

// The hole is solved: play input stops until the next hole begins.
void LM::WinLevel() {
  ++winLevelCalls;
  state = GameState::Over;
}

}  // namespace brevant
