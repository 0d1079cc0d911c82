// The search of a hole's play: instant drops and rolls of the puzzle's shapes, taken back by
// their instant undo, depth first.
#include "analysis/hole_solver.h"

#include <algorithm>
#include <unordered_set>

#include "generation/lm_generation.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/palette_drop.h"
#include "puzzle/shape.h"

namespace brevant {
namespace {

std::uint64_t Mix(std::uint64_t h, std::int64_t v) {
  h ^= static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// A face's place on its shape is a constant of the kind. Set back from the template after an
// undo, it does not drift by the rounding of the world positions it went through on the ground,
// which a search of millions of rolls would otherwise pile up.
void SetFacesHome(Shape& s, const Shape& kind, FaceType f) {
  for (size_t k = 0; k < s.sides.size() && k < kind.sides.size(); ++k) {
    if (s.sides[k].face != f) continue;
    const Side& home = kind.sides[k];
    for (size_t i = 0; i < s.sides[k].detachFaces.size() && i < home.detachFaces.size(); ++i) {
      s.sides[k].detachFaces[i]->SetLocalPosition(home.detachFaces[i]->localPosition());
      s.sides[k].detachFaces[i]->SetLocalRotation(home.detachFaces[i]->localRotation());
    }
  }
}

// Where a palette shape waits while it is not on the board: far below the ground, where no probe
// of the board reaches.
constexpr Vector3 kOffBoard{0, -100, 0};

class Search {
 public:
  Search(LMGeneration& level, Hole& hole, const SolveLimits& limits)
      : level_(level), hole_(hole), limits_(limits) {
    for (int type : hole.palletteUsed)
      templates_.push_back(level.FindLevelShape(static_cast<ShapeType>(type)));
    used_.assign(templates_.size(), false);
    start_ = hole.startPosition ? hole.startPosition->position() : Vector3::Zero();
  }

  SolveReport Run() {
    DropNode(nullptr);
    report_.dropPlans = static_cast<std::int64_t>(plans_.size());
    return report_;
  }

 private:
  // While a position's moves are searched, the chance of reaching each of them by random play.
  class ChanceOfEach {
   public:
    ChanceOfEach(double& chance, size_t moves) : chance_(chance), before_(chance) {
      if (moves > 0) chance_ = before_ / static_cast<double>(moves);
    }
    ~ChanceOfEach() { chance_ = before_; }
    ChanceOfEach(const ChanceOfEach&) = delete;
    ChanceOfEach& operator=(const ChanceOfEach&) = delete;

   private:
    double& chance_;
    double before_;
  };

  struct Candidate {
    size_t slot;
    Vector3 spot;
    DropPlacement placement;
  };

  bool Stopped() const { return !report_.complete; }

  // Counts a position that offers `moves` legal moves; false once the bound is reached.
  bool Visit(size_t moves) {
    if (report_.positions >= limits_.maxPositions) {
      report_.complete = false;
      return false;
    }
    ++report_.positions;
    if (moves >= 1) ++report_.movePositions;
    if (moves == 1) ++report_.forcedPositions;
    return true;
  }

  void Won() {
    ++report_.winningLists;
    report_.randomWinChance += chance_;
    std::uint64_t plan = 0;
    for (const SolverMove& m : path_)
      if (m.drop)
        plan = Mix(Mix(Mix(Mix(plan, static_cast<int>(m.shape)), m.spotX), m.spotZ), m.contact);
    plans_.insert(plan);
    if (report_.shortest.empty() || path_.size() < report_.shortest.size())
      report_.shortest = path_;
  }

  // What follows a move of `s`: the win, more rolls, the next drop, or a dead end.
  void After(Shape& s) {
    if (s.CheckWin()) {
      if (Visit(0)) Won();
      return;
    }
    if (s.HasValidMove()) return RollNode(s);
    // A finished shape opens the palette; a drop whose shape cannot roll at all leaves it closed.
    bool paletteOpens = !path_.back().drop;
    if (paletteOpens && std::find(used_.begin(), used_.end(), false) != used_.end())
      return DropNode(&s);
    if (Visit(0)) ++report_.deadEnds;
  }

  std::vector<Candidate> DropCandidates(const Shape* previous) {
    std::vector<Candidate> out;
    const std::vector<Vector3> spots = OfferedDropSpots(hole_, previous);
    std::vector<int> kindsSeen;
    for (size_t slot = 0; slot < templates_.size(); ++slot) {
      if (used_[slot] || !templates_[slot]) continue;
      int kind = static_cast<int>(templates_[slot]->shapeType);
      if (std::find(kindsSeen.begin(), kindsSeen.end(), kind) != kindsSeen.end()) continue;
      kindsSeen.push_back(kind);
      Shape& probe = Live(slot);
      std::vector<Vector3> placed;
      for (Vector3 spot : spots)
        for (const DropPlacement& p : DropPlacements(probe, spot)) {
          if (std::any_of(placed.begin(), placed.end(),
                          [&](Vector3 q) { return (q - p.position).SqrMagnitude() < 1e-4f; }))
            continue;
          placed.push_back(p.position);
          out.push_back({slot, spot, p});
        }
    }
    return out;
  }

  void DropNode(Shape* previous) {
    const std::vector<Candidate> candidates = DropCandidates(previous);
    if (!Visit(candidates.size())) return;
    if (candidates.empty()) ++report_.deadEnds;
    ChanceOfEach share(chance_, candidates.size());
    for (const Candidate& c : candidates) {
      if (Stopped()) return;
      Shape& s = Live(c.slot);
      s.transform().SetPositionAndRotation(c.placement.position, Quaternion::Identity());
      s.PlaceOnBoard(true);
      const FaceType footprint = GetOpposite(s.currentUp);
      used_[c.slot] = true;
      SolverMove m;
      m.drop = true;
      m.slot = static_cast<int>(c.slot);
      m.shape = s.shapeType;
      m.spotX = RoundToInt(c.spot.x - start_.x);
      m.spotZ = RoundToInt(c.spot.z - start_.z);
      m.contact = c.placement.contact;
      path_.push_back(m);
      After(s);
      path_.pop_back();
      used_[c.slot] = false;
      // Back in the palette: the footprint on the shape again, the shape off the board.
      s.ReAttatchSide(footprint, true);
      SetFacesHome(s, *templates_[c.slot], footprint);
      s.transform().SetPositionAndRotation(kOffBoard, Quaternion::Identity());
    }
  }

  void RollNode(Shape& s) {
    const Shape* kind = level_.FindLevelShape(s.shapeType);
    std::vector<ShapeMoveDirection> open;
    for (const DirectionState& d : s.directionStates)
      if (d.currentState == DirectionStateType::Valid) open.push_back(d.moveDirection);
    if (!Visit(open.size())) return;
    ChanceOfEach share(chance_, open.size());
    const std::vector<Transform*> laidBefore = s.lastDetatched;
    const std::vector<DirectionState> statesBefore = s.directionStates;
    for (ShapeMoveDirection d : open) {
      if (Stopped()) return;
      s.SimulateUnfold(d, true);
      const FaceType landed = GetOpposite(s.currentUp);
      SolverMove m;
      m.direction = d;
      path_.push_back(m);
      After(s);
      path_.pop_back();
      s.SimulateUndoUnfold(d, landed);
      SetFacesHome(s, *kind, landed);
      s.lastDetatched = laidBefore;
      s.directionStates = statesBefore;
    }
  }

  // The slot's live shape: a copy of its template, made on first use, waiting off the board.
  Shape& Live(size_t slot) {
    if (live_.size() < templates_.size()) live_.resize(templates_.size(), nullptr);
    if (!live_[slot]) {
      GameObject* copy = level_.board().scene().Instantiate(templates_[slot]->gameObject(),
                                                            kOffBoard, Quaternion::Identity());
      live_[slot] = copy->GetComponent<Shape>();
      live_[slot]->transform().SetLocalScale(Vector3::One());
    }
    return *live_[slot];
  }

 public:
  ~Search() {
    for (Shape* p : live_)
      if (p) level_.board().scene().DestroyImmediate(&p->gameObject());
  }

 private:
  LMGeneration& level_;
  Hole& hole_;
  SolveLimits limits_;
  Vector3 start_;
  std::vector<const Shape*> templates_;
  std::vector<bool> used_;
  std::vector<Shape*> live_;
  std::vector<SolverMove> path_;
  double chance_ = 1;  // of reaching the position being searched by random play
  std::unordered_set<std::uint64_t> plans_;
  SolveReport report_;
};

}  // namespace

std::string MoveText(const SolverMove& m) {
  if (!m.drop) {
    std::string d(ToString(m.direction));
    std::transform(d.begin(), d.end(), d.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "roll " + d;
  }
  std::string text = "drop " + std::to_string(m.slot) + " " + std::to_string(m.spotX) + " " +
                     std::to_string(m.spotZ);
  if (m.contact != 0) text += " contact " + std::to_string(m.contact);
  return text;
}

double SolveReport::ForcedShare() const {
  return movePositions == 0
             ? 0.0
             : static_cast<double>(forcedPositions) / static_cast<double>(movePositions);
}

SolveReport SolveHole(LMGeneration& level, Hole& hole, const SolveLimits& limits) {
  Board& board = level.board();
  Hole* current = board.currentHole;
  Shape* currentShape = board.currentShape;
  board.currentHole = &hole;
  board.currentShape = nullptr;
  SolveReport report;
  {
    Search search(level, hole, limits);
    report = search.Run();
  }
  board.currentHole = current;
  board.currentShape = currentShape;
  return report;
}

}  // namespace brevant
