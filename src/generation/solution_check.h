// Replays a hole's recorded solution through the play mechanics, as a player could: each shape
// dropped from its slot on an offered drop spot, then rolled along its recorded sequence.
#pragma once

#include <string>

namespace brevant {

class Hole;
class LMGeneration;

struct SolutionCheck {
  bool passed = false;
  std::string problem;  // why it failed; empty when passed
};

// Plays `hole` on `level`'s board (stepping its scene while shapes roll) and cleans up after
// itself.
SolutionCheck CheckRecordedSolution(LMGeneration& level, Hole& hole);

}  // namespace brevant
