// Building one hole: palette, laying order, simulated outline, hint tiles, end marker and
// obstacles, then land and finishing.
#include <algorithm>
#include <string>

#include "generation/fixed_end_markers.h"
#include "generation/lm_generation.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/hint_tile.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

// Keeps the daily hole's land clear of the campaign holes, which chain on from the world origin.
constexpr Vector3 kDailyOrigin{1000, 0, 0};

Vector3 Ground(Vector3 p) { return {p.x, 0, p.z}; }

// parPath[round(f × n)], kept inside the path: short paths would reach past its end.
size_t PathIndex(float f, size_t n) {
  // For 20 cells, 0.35 gives 7 and 0.75 gives 15; for a single cell 0.75 rounds to 1 and is
  // clamped to 0. n must be at least 1, or the clamp's limits cross.
  int i = RoundToInt(f * static_cast<float>(n));
  return static_cast<size_t>(std::clamp(i, 0, static_cast<int>(n) - 1));
}

}  // namespace

Routine LMGeneration::GenerateHole(int hole, SeedRandom seed, GameType type, Hole* salvageFrom) {
  Board& m = board();
  Scene& scene = m.scene();
  const bool daily = type == GameType::Daily;
  generationInProcess = true;

  GameObject* object = scene.Instantiate(*holeTemplate, Vector3::Zero(), Quaternion::Identity());
  Hole& h = *object->GetComponent<Hole>();
  h.hole = hole;
  h.holeType = type;
  Vector3 origin = daily                    ? kDailyOrigin
                   : m.currentHoles.empty() ? Vector3::Zero()
                                            : m.currentHoles.back()->endPosition->position();
  object->transform().SetPosition(origin);

  std::vector<Shape*> palette = daily ? GetPalletteForHole(50, seed, 3, false)
                                      : GetPalletteForHole(hole, seed, hole == 2 ? 2 : 3, true);

  if (daily) {
    m.currentDaily = &h;
  } else {
    m.currentHoles.push_back(&h);
    if (!m.currentHole) m.currentHole = &h;
  }
  const Vector3 start = h.startPosition->position();
  Vector3 pos = start;

  // The laying order: a shuffle of the palette.
  std::vector<Shape*> working = palette, order;
  while (!working.empty()) {
    int r = seed.GetRandom(0, static_cast<int>(working.size()), RandomReason::PalletteShuffle);
    order.push_back(working[static_cast<size_t>(r)]);
    h.shapeOrder.push_back(working[static_cast<size_t>(r)]->shapeType);
    working.erase(working.begin() + r);
  }

  std::vector<Shape*> slots = palette;
  int buffer = hole == 3 ? 1 : GetEndOfPathBuffer(hole);
  h.shapeHints.clear();
  h.hintSlotOrder = {0, 0, 0};
  bool usedLeft = false;
  bool firstHint = true;
  std::vector<Vector3> bridgePoints;

  for (size_t i = 0; i < order.size(); ++i) {
    Shape& shape = *order[i];
    const std::vector<ShapeUnfoldSequence>& seq = GetSequenceList(shape, h);
    int sequence = seed.GetRandom(0, GetMaxSequence(shape, h), RandomReason::Unfold);
    sequence = std::clamp(sequence, 0, std::max(static_cast<int>(seq.size()) - 1, 0));
    // Only one shape of a hole may follow sequence 3.
    if (sequence == 3) {
      if (usedLeft) sequence = 2;
      else usedLeft = true;
    }
    h.parUnfoldSequence.push_back(sequence);

    // Two shapes of one template map to two slots: a matched slot is cleared.
    auto slot = std::find(slots.begin(), slots.end(), &shape);
    if (slot != slots.end()) {
      if (i < h.hintSlotOrder.size()) h.hintSlotOrder[i] = static_cast<int>(slot - slots.begin());
      *slot = nullptr;
    }
    h.unfoldPlaces.push_back(pos - start);

    if (seq.empty()) {
      Log::Error("LM::GenerateHole - generation error: " + std::string(ToString(shape.shapeType)) +
                 " has no unfold sequence on hole " + std::to_string(hole));
      continue;
    }
    int par = 0;
    std::vector<Vector3> hintPath;
    pos = shape.Simulate(seq[static_cast<size_t>(sequence)], pos, seed, par, hintPath, h.parPath,
                         bridgePoints);

    std::vector<HintTile*>& hints = h.shapeHints[static_cast<int>(i)];
    for (Vector3 p : hintPath) {
      GameObject* tile =
          scene.Instantiate(*hintTileTemplate, p, hintTileTemplate->transform().rotation());
      tile->transform().SetParent(&object->transform(), true);
      HintTile* hint = tile->GetComponent<HintTile>();
      hints.push_back(hint);
      if (hint) hint->Show(false);
      if (firstHint) {
        h.hintBounds = Bounds(Ground(p), Vector3::One());
        firstHint = false;
      } else {
        h.hintBounds.Encapsulate(Ground(p));
      }
    }
    Vector3 lo = h.hintBounds.min(), hi = h.hintBounds.max();
    h.hintCorners = {Vector3{lo.x, 0, hi.z}, Vector3{hi.x, 0, hi.z}, Vector3{lo.x, 0, lo.z},
                     Vector3{hi.x, 0, lo.z}};
  }

  h.palletteUsed.clear();
  for (Shape* s : palette) h.palletteUsed.push_back(static_cast<int>(s->shapeType));

  // The end marker: near the end of the path; it is where the next hole starts.
  if (daily) buffer = 1;
  if (h.parPath.empty()) {
    Log::Error("LM::GenerateHole - generation error: hole " + std::to_string(hole) +
               " has an empty path; its end marker stays on the start");
    h.holeIndex = 0;
    h.endPosition->SetPosition(start);
  } else {
    int last = static_cast<int>(h.parPath.size()) - 1;
    int index = hole == 3 ? 10 : static_cast<int>(h.parPath.size()) - buffer;
    if (index < 0 || index > last)
      Log::Error("LM::GenerateHole - generation error: end index " + std::to_string(index) +
                 " lies outside the path of hole " + std::to_string(hole) + "; clamped");
    h.holeIndex = std::clamp(index, 0, last);
    h.endPosition->SetPosition(Ground(h.parPath[static_cast<size_t>(h.holeIndex)]));
  }
  h.distance = Distance(h.startPosition->localPosition(), h.endPosition->localPosition());

  // Obstacle clusters: the counts are drawn even where no cluster is spawned.
  int supply = GetMaxObstacles(hole);
  int minObs = std::clamp(hole / 3, 4, 8);
  int maxObs = minObs + 11;
  bool spawn = hole != 2 && hole != 8;
  if (hole == 3 || hole == 11) supply = 1;
  if (hole == 6) supply = 2;
  int minZ = static_cast<int>(h.startPosition->position().z);
  int maxZ = static_cast<int>(h.endPosition->position().z);
  struct ClusterPoint {
    float fraction;
    Vector3 shift;
  };
  std::vector<ClusterPoint> clusters = {{0.35f, {}}, {0.75f, {}}};
  if (hole >= 100 || daily) clusters.push_back({0.5f, {-4, 0, 0}});
  for (const ClusterPoint& c : clusters) {
    int count = seed.GetRandom(minObs, maxObs, RandomReason::Obstacle);
    if (!spawn || h.parPath.empty()) continue;
    Vector3 at = h.parPath[PathIndex(c.fraction, h.parPath.size())] + c.shift;
    SpawnObstacleCluster(count, at, supply, h, minZ, maxZ, seed);
  }
  if (ShouldYield()) co_await NextFrame();

  if (!daily)
    if (auto fixed = FixedEndMarker(hole)) h.endPosition->SetLocalPosition(*fixed);

  co_await GenerateGround(h, bridgePoints, seed, salvageFrom);

  h.ToggleHintPieces(false);
  h.ToggleStartEnd(false);
  if (ShouldYield()) co_await NextFrame();

  co_await OptimiseHole(h);

  if (generationHooks.saveGame) generationHooks.saveGame();
  if (generationHooks.applyThemeColours) generationHooks.applyThemeColours();
  h.SetStartEndColours();
  h.ready = true;
  generationInProcess = false;
}

}  // namespace brevant
