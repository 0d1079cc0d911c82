// Which unfold sequences a shape may follow on a hole.
#include "generation/lm_generation.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {
bool UsesGenericSequences(const Hole& h) { return h.holeType == GameType::Daily || h.hole >= 50; }
}  // namespace

// Late campaign holes and dailies draw from the generic sequences. A kind may carry its own
// generic list: the sequences of the shared list that it cannot play without crossing the next
// shape are swapped there for ones it can, so the other kinds are not held to the narrow list
// the U and ring kinds need.
const std::vector<ShapeUnfoldSequence>& LMGeneration::GetSequenceList(const Shape& s,
                                                                      const Hole& h) const {
  if (!UsesGenericSequences(h)) return s.unfoldSequences;
  return s.genericSequences.empty() ? unfoldSequences : s.genericSequences;
}

int LMGeneration::GetMaxSequence(const Shape& s, const Hole& h) const {
  return brevant::GetMaxSequence(s.difficulty, static_cast<int>(s.unfoldSequences.size()), h.hole,
                                 h.holeType == GameType::Daily);
}

}  // namespace brevant
