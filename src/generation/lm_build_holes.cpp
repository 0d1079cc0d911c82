// Hole 1, the daily hole, and the windows of campaign holes a fresh, loaded or advancing game
// builds.
#include <algorithm>
#include <string>

#include "flow/lm.h"
#include "generation/lm_generation.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// Held by a running build of holes for its whole run, however it ends.
class BuildTurn {
 public:
  explicit BuildTurn(int& running) : running_(running) { ++running_; }
  ~BuildTurn() { --running_; }
  BuildTurn(const BuildTurn&) = delete;
  BuildTurn& operator=(const BuildTurn&) = delete;

 private:
  int& running_;
};

}  // namespace

bool LMGeneration::MayStartBuild(const char* who) const {
  if (buildsRunning_ == 0 || !aiActive) return true;
  Log::Error(std::string(who) +
             " - another build of holes is running; this one, asked to end at once, is refused");
  return false;
}

Routine LMGeneration::OtherBuildsEnded() {
  while (buildsRunning_ > 0) co_await WaitUntil([this] { return buildsRunning_ == 0; });
}

Routine LMGeneration::GenerateTutorialHole() {
  LM& m = lm();
  Scene& scene = m.scene();
  GameObject* object = scene.Instantiate(*holeTemplate, Vector3::Zero(), Quaternion::Identity());
  Hole& h = *object->GetComponent<Hole>();
  h.hole = 1;
  h.holeType = GameType::Campaign;
  currentHoles.push_back(&h);
  if (!m.currentHole) m.currentHole = &h;

  h.parPath = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 2}, {2, 0, 2}};
  h.palletteUsed = {static_cast<int>(ShapeType::Cube)};
  h.endPosition->SetPosition({2, 0, 3});
  h.distance = Distance(h.startPosition->localPosition(), h.endPosition->localPosition());

  SeedRandom landSeed(1);
  co_await GenerateGround(h, {}, landSeed, nullptr);

  for (Vector3 p : h.parPath) {
    GameObject* tile =
        scene.Instantiate(*hintTileTemplate, p, hintTileTemplate->transform().rotation());
    HintTile* hint = tile->GetComponent<HintTile>();
    if (hint) hint->Show(false);
    tile->transform().SetParent(&object->transform(), true);
    if (hint) h.hintPieces.push_back(hint);
  }
  h.shapeHints.clear();
  h.ToggleStartEnd(false);
  h.ready = true;
}

Routine LMGeneration::GenerateDailyHole(CalendarDate date) {
  if (!MayStartBuild("LM::GenerateDailyHole")) co_return;
  co_await OtherBuildsEnded();
  BuildTurn turn(buildsRunning_);
  if (currentDaily) {
    // The new daily is built where the old one stands: the old one leaves the board now, not at
    // the end of the frame, so no probe of the new build meets its land.
    currentDaily->gameObject().SetActive(false);
    Destroy(&currentDaily->gameObject());
    currentDaily = nullptr;
  }
  SeedRandom sr(DailySeed(date));
  Log::Info("Today's seed is:" + std::to_string(sr.seed));
  co_await GenerateHole(50, sr, GameType::Daily, nullptr);
}

Routine LMGeneration::BuildFreshStart() {
  if (!MayStartBuild("LM::BuildFreshStart")) co_return;
  co_await OtherBuildsEnded();
  BuildTurn turn(buildsRunning_);
  co_await GenerateTutorialHole();
  for (int n = 2; n <= 4; ++n) co_await GenerateHole(n, SeedRandom(n), GameType::Campaign, nullptr);
  lm().currentHole = FindCampaignHole(1);
}

Routine LMGeneration::BuildLoadedWindow(int n) {
  if (!MayStartBuild("LM::BuildLoadedWindow")) co_return;
  co_await OtherBuildsEnded();
  BuildTurn turn(buildsRunning_);
  int first = std::max(n - 1, 1);
  for (int k = first; k < first + 5; ++k) {
    if (k == 1) co_await GenerateTutorialHole();
    else co_await GenerateHole(k, SeedRandom(k), GameType::Campaign, nullptr);
  }
  for (Hole* h : currentHoles)
    if (h->hole < n) h->complete = true;
  lm().currentHole = FindCampaignHole(n);
  if (!lm().currentHole)
    Log::Error("Couldn't find a current hole on load! THIS IS PROBABLY UNRECOVERABLE!");
}

Routine LMGeneration::BuildNextHole(int hole) {
  if (!MayStartBuild("LM::BuildNextHole")) co_return;
  co_await OtherBuildsEnded();
  BuildTurn turn(buildsRunning_);
  LM& m = lm();
  m.currentHole = FindCampaignHole(hole);
  if (!m.currentHole) Log::Error("No hole found? This shouldn't happen!");
  co_await ExtendHoleWindow(hole);
}

Routine LMGeneration::ExtendHoleWindow(int hole) {
  if (currentHoles.empty()) co_return;
  Hole* candidate = nullptr;
  for (Hole* h : currentHoles)
    if (h->hole < hole - 3) {
      candidate = h;
      break;
    }
  int n = currentHoles.back()->hole + 1;
  co_await GenerateHole(n, SeedRandom(n), GameType::Campaign, candidate);
  std::vector<Hole*> keep;
  for (Hole* h : currentHoles) {
    if (h->hole < hole - 2) Destroy(&h->gameObject());
    else keep.push_back(h);
  }
  currentHoles = std::move(keep);
}

Hole* LMGeneration::FindCampaignHole(int number) const {
  for (Hole* h : currentHoles)
    if (h->hole == number) return h;
  return nullptr;
}

void LMGeneration::DropAllHoles() {
  for (Hole* h : currentHoles) Destroy(&h->gameObject());
  currentHoles.clear();
  if (currentDaily) Destroy(&currentDaily->gameObject());
  currentDaily = nullptr;
  lm().currentHole = nullptr;
}

void LMGeneration::RunAtOnce(Routine build) {
  bool was = aiActive;
  aiActive = true;
  RoutineId id = lm().StartRoutine(std::move(build));
  aiActive = was;
  if (lm().IsRoutineRunning(id))
    Log::Error("LM::RunAtOnce - a build gave the frame back; it goes on in the next frames");
}

}  // namespace brevant
