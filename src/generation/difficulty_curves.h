// The four difficulty curves of hole generation and the caps read from them.
#pragma once

#include "generation/curve.h"
#include "puzzle/vocabulary.h"

namespace brevant {

struct DifficultyCurves {
  AnimationCurve endOfPathBuffer = AnimationCurve::Flat({{0, 5}, {10, 8}, {30, 5}});
  AnimationCurve maxMediumPieces = AnimationCurve::Flat({{0, 0}, {5, 1}, {10, 2}});
  AnimationCurve maxHardPieces = AnimationCurve::Flat({{0, 0}, {5, 0.2f}, {15, 1}});
  AnimationCurve maxObstacles = AnimationCurve::Flat({{0, 0}, {20, 30}});

  // How far before the path's end the end marker goes.
  int GetEndOfPathBuffer(int hole) const;
  // Most shapes of a difficulty one palette may draw at random.
  int GetMaxDifficultyPieces(ShapeDifficulty diff, int hole) const;
  // Obstacle markers one build may place.
  int GetMaxObstacles(int hole) const;
};

// Number of sequences a shape may draw from: its own count below hole 50; from hole 50 on (the
// daily counts as 50) hard and medium shapes widen slowly with the hole number, easy ones use 4.
int GetMaxSequence(ShapeDifficulty difficulty, int ownSequenceCount, int hole, bool daily);

}  // namespace brevant
