// The level manager's hole generation: scene data, working state and the build operations, which
// build holes onto a board (puzzle/board.h). LM inherits it; the operations are defined in this
// folder (lm_generate_hole.cpp, …).
#pragma once

#include <functional>
#include <vector>

#include "generation/calendar_date.h"
#include "generation/cell_index.h"
#include "generation/difficulty_curves.h"
#include "generation/land_cells.h"
#include "generation/seed_random.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector.h"
#include "platform/scene/routine.h"
#include "puzzle/shape_unfold_sequence.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class Board;
class GameObject;
class GroundPiece;
class Hole;
class Obstacle;
class Scene;
class Shape;

// Templates and authored lists the builds copy from.
struct GenerationTemplates {
  GameObject* holeTemplate = nullptr;      // a Hole with start and end marker children
  GameObject* hintTileTemplate = nullptr;  // a HintTile
  GameObject* groundPiece = nullptr;       // a GroundPiece with a collider on a ground layer
  GameObject* bridgePiece = nullptr;       // named "Bridge", walkable
  GameObject* obstacleTile = nullptr;      // an Obstacle marker
  std::vector<Shape*> levelShapes;         // every shape template, in a fixed order
  std::vector<Shape*> easyShapes;          // the fallback pool of palette picks
  std::vector<ShapeUnfoldSequence> unfoldSequences;  // generic sequences (daily, hole 50 on)
};

// What a finished build hands on to the rest of the game; each is optional and wired by the
// game's boot (a tool leaves them empty).
struct GenerationHooks {
  std::function<void()> saveGame;           // save locally, no cloud, rate limits kept
  std::function<void()> applyThemeColours;  // re-apply the theme to everything just built
};

class LMGeneration : public GenerationTemplates, public DifficultyCurves {
 public:
  bool generationInProcess = false;
  int yieldCounter = 0;
  bool aiActive = false;  // no build gives frames back: tools build a hole at once
  int numMedium = 0, numHard = 0;
  GenerationHooks generationHooks;

  // --- Yielding (lm_should_yield.cpp) ---
  // False while aiActive; otherwise true on every sixth call.
  bool ShouldYield();

  // --- Sequences (lm_sequences.cpp) ---
  const std::vector<ShapeUnfoldSequence>& GetSequenceList(const Shape& s, const Hole& h) const;
  int GetMaxSequence(const Shape& s, const Hole& h) const;

  // --- Palette generation (palette_generation.cpp) ---
  std::vector<Shape*> GetPalletteForHole(int hole, SeedRandom& seed, int numberOfPieces,
                                         bool useRestrictions);
  Shape* GetShapeForPalette(int forHole, bool useRestrictions,
                            const std::vector<Shape*>& currentShapes, SeedRandom& seed);
  Shape* GetEasyShape(SeedRandom& seed);
  static int GetCountInPalette(ShapeType t, const std::vector<Shape*>& pallette);
  // The first template of `levelShapes` of kind t; null when there is none.
  Shape* FindLevelShape(ShapeType t) const;

  // --- Building a hole (lm_generate_hole.cpp) ---
  // The build routine: outline, hints, end marker, obstacles, land and finishing.
  Routine GenerateHole(int hole, SeedRandom seed, GameType type, Hole* salvageFrom);

  // --- Obstacles (obstacle_clusters.cpp) ---
  void SpawnObstacleCluster(int numberOfObstacles, Vector3 startPosition, int& supply, Hole& parent,
                            int minZ, int maxZ, SeedRandom& seed);
  // True when a marker must not go at `vector` while `building` is being built.
  bool CheckObstaclePosition(Vector3 vector, bool daily, const Hole& building) const;
  // Attempts one cluster's walk may make before the cluster is abandoned.
  static constexpr int kMaxObstacleWalkAttempts = 200;

  // --- Land (ground_generation.cpp) and finishing (hole_finishing.cpp) ---
  Routine GenerateGround(Hole& parent, std::vector<Vector3> bonusBridgePoints, SeedRandom& seed,
                         Hole* salvageFrom);
  GroundPiece* InstantiateGroundPiece(Vector3 pos, Quaternion rot, Hole* salvageFrom);
  bool CheckPointForGround(Vector3 point, const Hole& parent) const;
  bool CheckPointForGround(Vector3 point, const Hole& parent, GroundPiece*& hitPiece) const;
  bool CheckPointForGroundClearObstacles(Vector3 point, Hole& parent);
  Routine OptimiseHole(Hole& parent);

  // --- Hole 1, the daily hole and windows of campaign holes (lm_build_holes.cpp) ---
  Routine GenerateTutorialHole();
  // Replaces the daily hole by the one of `date`.
  Routine GenerateDailyHole(CalendarDate date);
  static int DailySeed(CalendarDate date) { return date.day + date.month + date.year; }
  // A fresh game: the tutorial hole, then holes 2, 3 and 4; hole 1 is current.
  Routine BuildFreshStart();
  // A loaded game on campaign hole n: holes max(n-1, 1) … n+3 in order from the origin; hole n
  // becomes current.
  Routine BuildLoadedWindow(int n);
  // Moving on to the next hole: `hole` is the new current number; builds one more hole at the
  // end (reusing the land of a hole more than 3 behind) and drops holes more than 2 behind.
  Routine BuildNextHole(int hole);
  // The building half of BuildNextHole, for a flow that has made `hole` current itself.
  Routine ExtendHoleWindow(int hole);
  Hole* FindCampaignHole(int number) const;
  // Destroys every campaign hole and the daily hole.
  void DropAllHoles();

  // Every land question is also asked of the colliders, and a different answer is logged as an
  // error: for tests of the land cells.
  bool crossCheckLandCells = false;
  // Lets go of the scene the land cells listen to; the level manager's teardown calls it.
  void ReleaseLandCells();

  // Runs a build to its end now: with aiActive set it never yields, so it ends inside this call.
  void RunAtOnce(Routine build);
  // The builds above run one at a time: one asked for while another runs waits for it to end,
  // or, when it must end at once (aiActive), is refused with a logged error. Two builds sharing
  // the window's lists would drop and reuse each other's holes.
  bool BuildRunning() const { return buildsRunning_ > 0; }

  // The board the holes are built onto: the holes in play, the current hole, the scene.
  virtual Board& board() = 0;
  virtual const Board& board() const = 0;

 protected:
  ~LMGeneration() = default;
  // Gives the frame back unless the build runs at once.
  bool MayYield() const { return !aiActive; }

 private:
  bool MayStartBuild(const char* who) const;
  Routine OtherBuildsEnded();
  int buildsRunning_ = 0;
  // The land laid, indexed by cell; it lets go of what leaves the scene. Every tile and bridge a
  // build lays or moves to another cell passes through here: land it is not told of is invisible
  // to the land questions below (crossCheckLandCells shows such land).
  void IndexLand(GameObject& land);
  // The first object other than the grid that a probe straight down from one unit above `point`
  // meets on the ground layers (three units long, as every land question asks).
  GameObject* GroundUnder(Vector3 point) const;
  // True when a probe of one unit down through `cell` meets no land that shows no edge there: no
  // hit, the grid or a bridge.
  bool OpenBeside(Vector3 cell) const;
  mutable LandCells landCells_;
  Scene* landScene_ = nullptr;
  std::uint64_t landListener_ = 0;
  // The first listed tile of `parent`, or the first live marker, at a point.
  GroundPiece* LandAt(Vector3 point, const Hole& parent) const;
  Obstacle* MarkerAt(Vector3 point) const;
  // The indexed paths an obstacle must keep off: the building hole's for a daily, else every
  // campaign hole's.
  std::vector<const CellIndex<Vector3>*> PathsInPlay(bool daily, const Hole& building) const;
  bool ObstacleBlocked(Vector3 vector, bool daily, const Hole& building,
                       const std::vector<const CellIndex<Vector3>*>& paths) const;
  // Look-ups that spare the builds a walk of a whole list per question.
  struct CellLookups {
    PathCells paths;
    const Hole* landOf = nullptr;
    CellIndex<GroundPiece*> land;
    CellIndex<Obstacle*> markers;
  };
  mutable CellLookups cells_;
};

}  // namespace brevant
