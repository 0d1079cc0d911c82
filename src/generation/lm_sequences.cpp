// Which unfold sequences a shape may follow on a hole.
#include "flow/lm.h"
#include "generation/lm_generation.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {
bool UsesGenericSequences(const Hole& h) { return h.holeType == GameType::Daily || h.hole >= 50; }
}  // namespace

const std::vector<ShapeUnfoldSequence>& LMGeneration::GetSequenceList(const Shape& s,
                                                                      const Hole& h) const {
  return UsesGenericSequences(h) ? unfoldSequences : s.unfoldSequences;
}

int LMGeneration::GetMaxSequence(const Shape& s, const Hole& h) const {
  return brevant::GetMaxSequence(s.difficulty, static_cast<int>(s.unfoldSequences.size()), h.hole,
                                 h.holeType == GameType::Daily);
}

}  // namespace brevant
