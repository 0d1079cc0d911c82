// Difficulty caps of hole generation, read from the curves.
#include "generation/difficulty_curves.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace brevant {
namespace {
int Truncate(float v) { return static_cast<int>(v); }
float ClampHole(int hole, int hi) {
  return static_cast<float>(std::clamp(hole, 0, std::max(hi, 0)));
}
}  // namespace

int DifficultyCurves::GetEndOfPathBuffer(int hole) const {
  int last = Truncate(endOfPathBuffer.LastTime());
  // With the default curve hole 20 gives 6.5, cut to 6, and hole 50 is read as hole 30, giving 5.
  return Truncate(endOfPathBuffer.Evaluate(ClampHole(hole, last)));
}

int DifficultyCurves::GetMaxDifficultyPieces(ShapeDifficulty diff, int hole) const {
  switch (diff) {
    case ShapeDifficulty::Hard:
      return Truncate(maxHardPieces.Evaluate(ClampHole(hole, 150)));
    case ShapeDifficulty::Medium:
      return Truncate(maxMediumPieces.Evaluate(ClampHole(hole, 100)));
    case ShapeDifficulty::Easy:
      break;
  }
  return 5;
}

int DifficultyCurves::GetMaxObstacles(int hole) const {
  if (hole > 150) return 50;
  if (hole > 75) return 40;
  if (hole > 20) return 30;
  return Truncate(maxObstacles.Evaluate(static_cast<float>(hole)));
}

int GetMaxSequence(ShapeDifficulty difficulty, int ownSequenceCount, int hole, bool daily) {
  int h = daily ? 50 : hole;
  if (h < 50) return ownSequenceCount;
  float over = static_cast<float>(h - 50);
  switch (difficulty) {
    case ShapeDifficulty::Hard:
      return RoundToInt(Clamp(over / 40.0f, 1, 4));
    case ShapeDifficulty::Medium:
      return RoundToInt(Clamp(over / 20.0f, 1, 4));
    case ShapeDifficulty::Easy:
      break;
  }
  return 4;
}

}  // namespace brevant
