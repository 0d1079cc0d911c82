// The level manager's palette, hint-badge and win hooks, kept as state and a record of calls
// until the palette, hint and completion work give them their animation.
#include "flow/lm.h"
#include "persistence/save_data.h"

namespace brevant {

void LM::ShowPalette(bool show) {
  showingPieces = show;
  showPaletteCalls.push_back(show);
}

void LM::SetSlotHints(int number, int actual) { slotHintCalls.emplace_back(number, actual); }

int LM::HintsUsedOnCurrentHole() const { return saveData ? saveData->hintCount : 0; }

void LM::WinLevel() { ++winLevelCalls; }

}  // namespace brevant
