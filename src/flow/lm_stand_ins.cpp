// The level manager's hint hook, kept as state until the hint work gives it its behaviour.
#include "flow/lm.h"
#include "persistence/save_data.h"

namespace brevant {

int LM::HintsUsedOnCurrentHole() const { return saveData ? saveData->hintCount : 0; }

}  // namespace brevant
