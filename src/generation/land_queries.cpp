// The builds' land questions: answered from the land cells, and from the colliders where the
// cells are unsure (or, for tests, both, compared).
#include <string>
#include <string_view>

#include "generation/lm_generation.h"
#include "generation/scene_probes.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"

namespace brevant {
namespace {

GameObject* NotGrid(const std::optional<RaycastHit>& hit) {
  return hit && !hit->gameObject().CompareTag(kGridTag) ? &hit->gameObject() : nullptr;
}

bool IsBridge(const GameObject& o) {
  return std::string_view(o.name).find(kBridgeName) != std::string_view::npos;
}

void ReportDisagreement(const char* question, Vector3 p) {
  Log::Error(std::string("LM::") + question + " - the land cells and the colliders disagree at (" +
             std::to_string(p.x) + ", " + std::to_string(p.z) + ")");
}

}  // namespace

void LMGeneration::IndexLand(GameObject& land) {
  if (!landScene_) {
    landScene_ = &board().scene();
    landListener_ =
        landScene_->AddRemovalListener([this](const GameObject* o) { landCells_.Forget(*o); });
  }
  landCells_.Add(land);
}

void LMGeneration::ReleaseLandCells() {
  if (landScene_) landScene_->RemoveRemovalListener(landListener_);
  landScene_ = nullptr;
  landCells_.Clear();
}

GameObject* LMGeneration::GroundUnder(Vector3 point) const {
  const Board& m = board();
  const LandCells::Answer a = landCells_.At(point, m.groundMask, false);
  if (a.found == LandCells::Found::Unsure || crossCheckLandCells) {
    GameObject* hit = NotGrid(ProbeDown(m.scene(), {point.x, 1, point.z}, 3, m.groundMask));
    if (a.found != LandCells::Found::Unsure && hit != a.land)
      ReportDisagreement("GroundUnder", point);
    return hit;
  }
  return a.land;
}

bool LMGeneration::OpenBeside(Vector3 cell) const {
  const Board& m = board();
  // Land standing on the cell is met first or under a laid face or obstacle, none of which is
  // open; with no such land (or a bridge) only the colliders know what else stands there.
  const LandCells::Answer a = landCells_.At(cell, m.placementMask, true);
  const bool solid = a.found == LandCells::Found::One && !IsBridge(*a.land);
  if (solid && !crossCheckLandCells) return false;
  auto hit = ProbeDown(m.scene(), cell + Vector3{0, 1, 0}, 1, m.placementMask,
                       QueryTriggerInteraction::Ignore);
  const bool open = !hit || hit->gameObject().CompareTag(kGridTag) || IsBridge(hit->gameObject());
  if (solid && open) ReportDisagreement("OpenBeside", cell);
  return open;
}

}  // namespace brevant
