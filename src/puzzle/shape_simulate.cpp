// The off-screen roll of a shape through a sequence, for hole generation and checks.
#include "platform/scene/game_object.h"
#include "puzzle/shape.h"
#include "puzzle/shape_roll_model.h"

namespace brevant {

Vector3 Shape::Simulate(const ShapeUnfoldSequence& sequence, Vector3 startPos, SeedRandom& seed,
                        int& par, std::vector<Vector3>& hpath, std::vector<Vector3>& path,
                        std::vector<Vector3>& bonusBridgePoints) const {
  // A template never changes once authored, so its numbers are read once; a shape in play is
  // read as it stands.
  if (!gameObject().isTemplate())
    return ShapeRollModel(*this).Simulate(sequence, startPos, seed, par, hpath, path,
                                          bonusBridgePoints);
  if (!rollModel_) rollModel_ = std::make_shared<const ShapeRollModel>(*this);
  return rollModel_->Simulate(sequence, startPos, seed, par, hpath, path, bonusBridgePoints);
}

}  // namespace brevant
