// Repairing the saved hole number.
#include "flow/hole_number_repair.h"

#include <algorithm>
#include <string>

#include "persistence/save_data_ranges.h"
#include "platform/log.h"

namespace brevant {

int RepairedHoleNumber(int saved) {
  const int repaired = std::clamp(saved, 1, kHighestSavedHole);
  if (repaired != saved)
    Log::Warning("LM - the saved hole " + std::to_string(saved) +
                 " cannot be played; starting on hole " + std::to_string(repaired));
  return repaired;
}

}  // namespace brevant
