// One puzzle on the board: its markers, known solution, tiles, hints and obstacles.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "puzzle/vocabulary.h"

namespace brevant {

// Holds the data of one puzzle and the calls that switch its markers and hints. The camera manager
// reads the markers and hint area to frame the hole, and the board input reads the start marker as
// the first drop spot.
class GroundPiece;
class HintTile;
class Obstacle;
class Transform;

class Hole : public ComponentOf<Hole> {
 public:
  int hole = 0;
  GameType holeType = GameType::Campaign;
  bool complete = false;
  bool holeBonusesAwarded = false;
  bool ready = false;
  // CM::FrameHoleNow leaves the view alone unless both markers are set.
  Transform* startPosition = nullptr;
  Transform* endPosition = nullptr;
  float distance = 0;
  int holeIndex = 0;
  std::vector<int> palletteUsed;
  std::vector<Vector3> parPath;
  std::vector<int> parUnfoldSequence;
  std::vector<Vector3> unfoldPlaces;
  std::vector<ShapeType> shapeOrder;
  // Indexed by hint step, like the keys of shapeHints; RevealHints skips the slot update for steps
  // past its end.
  std::vector<int> hintSlotOrder;
  std::map<int, std::vector<HintTile*>> shapeHints;
  std::vector<HintTile*> hintPieces;
  Bounds hintBounds;
  // Measured as world points when the camera fits the hole.
  std::array<Vector3, 4> hintCorners{};
  std::vector<GroundPiece*> groundPieces;
  std::vector<Transform*> bridgePieces;
  std::vector<Obstacle*> obstacles;
  std::vector<Vector3> obstacleGaps;  // cells whose obstacle markers were turned into gaps
  std::vector<Vector2> shrinkPositions;

  void RemapReferences(const CloneMap& map) override;

  void ToggleStartEnd(bool state);
  void SetStartEndColours();
  // The start and end markers each hold a child of this name: the mark of its own shape that
  // tells them apart without colour. Its colour is the tile's, darkened or lightened.
  static constexpr const char* kMarkName = "Mark";
  static Color MarkColourOn(Color tile);
  void ToggleHintPieces(bool state);
  void ToggleHintPiecesTutorial(bool state);

 private:
  Routine RevealHints();
};

}  // namespace brevant
