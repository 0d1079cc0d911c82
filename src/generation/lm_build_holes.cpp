// Hole 1, the daily hole, and the windows of campaign holes a fresh, loaded or advancing game
// builds.
#include <algorithm>
#include <string>

#include "generation/lm_generation.h"
#include "platform/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"

namespace brevant {
namespace {

// Held by a running build of holes for its whole run, however it ends.
class BuildTurn {
 public:
  // As a local of a build routine it lives in the coroutine's frame, so the count stays raised
  // across every co_await and falls when the routine returns or is destroyed.
  explicit BuildTurn(int& running) : running_(running) { ++running_; }
  ~BuildTurn() { --running_; }
  // A copy would lower the count a second time and let a waiting build start too early.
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

// Asks again after each wake, since another waiting build may have taken the turn first. The
// caller must make its BuildTurn straight after this, with no co_await between, or two builds
// could both pass.
Routine LMGeneration::OtherBuildsEnded() {
  while (buildsRunning_ > 0) co_await WaitUntil([this] { return buildsRunning_ == 0; });
}

Routine LMGeneration::GenerateTutorialHole() {
  Board& m = board();
  Scene& scene = m.scene();
  GameObject* object = scene.Instantiate(*holeTemplate, Vector3::Zero(), Quaternion::Identity());
  Hole& h = *object->GetComponent<Hole>();
  h.hole = 1;
  h.holeType = GameType::Campaign;
  m.currentHoles.push_back(&h);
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
  if (Hole*& old = board().currentDaily) {
    // The new daily is built where the old one stands: the old one leaves the board now, not at
    // the end of the frame, so no probe of the new build meets its land.
    old->gameObject().SetActive(false);
    Destroy(&old->gameObject());
    old = nullptr;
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
  board().currentHole = FindCampaignHole(1);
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
  Board& m = board();
  for (Hole* h : m.currentHoles)
    if (h->hole < n) h->complete = true;
  m.currentHole = FindCampaignHole(n);
  if (!m.currentHole)
    Log::Error("Couldn't find a current hole on load! THIS IS PROBABLY UNRECOVERABLE!");
}

Routine LMGeneration::BuildNextHole(int hole) {
  if (!MayStartBuild("LM::BuildNextHole")) co_return;
  co_await OtherBuildsEnded();
  BuildTurn turn(buildsRunning_);
  Board& m = board();
  m.currentHole = FindCampaignHole(hole);
  if (!m.currentHole) Log::Error("No hole found? This shouldn't happen!");
  co_await ExtendHoleWindow(hole);
}

Routine LMGeneration::ExtendHoleWindow(int hole) {
  std::vector<Hole*>& holes = board().currentHoles;
  if (holes.empty()) co_return;
  Hole* candidate = nullptr;
  for (Hole* h : holes)
    if (h->hole < hole - 3) {
      candidate = h;
      break;
    }
  int n = holes.back()->hole + 1;
  co_await GenerateHole(n, SeedRandom(n), GameType::Campaign, candidate);
  std::vector<Hole*> keep;
  for (Hole* h : holes) {
    if (h->hole < hole - 2) Destroy(&h->gameObject());
    else keep.push_back(h);
  }
  holes = std::move(keep);
}

Hole* LMGeneration::FindCampaignHole(int number) const {
  for (Hole* h : board().currentHoles)
    if (h->hole == number) return h;
  return nullptr;
}

void LMGeneration::DropAllHoles() {
  Board& m = board();
  for (Hole* h : m.currentHoles) Destroy(&h->gameObject());
  m.currentHoles.clear();
  if (m.currentDaily) Destroy(&m.currentDaily->gameObject());
  m.currentDaily = nullptr;
  m.currentHole = nullptr;
}

void LMGeneration::RunAtOnce(Routine build) {
  bool was = aiActive;
  aiActive = true;
  Board& m = board();
  RoutineId id = m.StartRoutine(std::move(build));
  aiActive = was;
  if (m.IsRoutineRunning(id))
    Log::Error("LM::RunAtOnce - a build gave the frame back; it goes on in the next frames");
}

}  // namespace brevant
