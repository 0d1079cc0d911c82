// A shape on the board or in the palette: its sides, the unfold roll, the validity pass,
// placing, rolling and the placement and win checks.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "puzzle/direction_state.h"
#include "puzzle/shape_unfold_sequence.h"
#include "puzzle/side.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class BoxCollider;
class GameObject;
class Renderer;
class SeedRandom;
class ShapeRollModel;
class Slot;
class Transform;

// How high a shape bounces, in degrees, when a roll it began falls back.
inline constexpr float kCancelWobbleDegrees = 10;

class Shape : public ComponentOf<Shape> {
 public:
  // --- Authored fields ---
  std::vector<Side> sides;
  BoxCollider* _collider = nullptr;
  Transform* internalFacesRoot = nullptr;
  MaterialRef internalMaterial, externalMaterial;
  BoxCollider* paletteCollider = nullptr;
  ShapeType shapeType = ShapeType::Cube;
  ShapeDifficulty difficulty = ShapeDifficulty::Easy;
  int minimumHole = 0;
  int maxPerPallette = 5;
  std::vector<ShapeUnfoldSequence> unfoldSequences;
  std::vector<ShapeUnfoldSequence> genericSequences;

  // --- Runtime fields ---
  Slot* _slot = nullptr;
  FaceType currentUp = FaceType::Top;
  std::vector<DirectionState> directionStates;
  std::vector<Transform*> lastDetatched;
  std::vector<Renderer*> lastRenderers;
  std::vector<GameObject*> cachedLastMoveRemoved;
  bool inPlay = false;
  bool isMoving = false, isRolling = false, pivotSet = false, isFlashing = false;
  Vector3 pivot, rotAmount;
  ShapeMoveDirection cachedF = ShapeMoveDirection::None;
  float currentAngle = 0;
  std::vector<Transform*> checks;
  Transform* focus = nullptr;

  // --- Engine callbacks ---
  // Follows the theme while enabled.
  void OnEnable() override;
  void OnDisable() override;
  // A destroyed shape leaves the board's references to it, as the engine's destroyed
  // objects read as none.
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

  // --- Sides and geometry (unfold_roll.cpp) ---
  Side* GetSide(Vector3 direction);
  Side* GetSideFromFace(FaceType f);
  FaceType DetachFace(FaceType f, bool simulate);
  FaceType RecalculateUp() const;
  float GetMaxBoundsExtents() const;
  // The bottom edge of the bounding box on the side of d, at ground level.
  Vector3 RollPivot(ShapeMoveDirection d) const;
  void CleanTransform();
  // One instant roll without animation or bookkeeping. `snapAsCommitted` snaps the shape before
  // the side is laid, as a committed roll of play does (searches of play use it).
  void SimulateUnfold(ShapeMoveDirection f, bool snapAsCommitted = false);
  void CleanupShape();
  void SetColours();
  static FaceType GetOpposite(FaceType f) { return brevant::GetOpposite(f); }
  static Vector3 GetDirection(ShapeMoveDirection d) { return brevant::GetDirection(d); }
  static Vector3 GetRotateAmount(ShapeMoveDirection d) { return brevant::GetRotateAmount(d); }
  static ShapeMoveDirection GetReverseDirection(ShapeMoveDirection d) {
    return brevant::GetReverseDirection(d);
  }

  // --- Generation simulation (shape_simulate.cpp) ---
  Vector3 Simulate(const ShapeUnfoldSequence& sequence, Vector3 startPos, SeedRandom& seed,
                   int& par, std::vector<Vector3>& hpath, std::vector<Vector3>& path,
                   std::vector<Vector3>& bonusBridgePoints) const;

  // --- Validity (shape_validity.cpp) ---
  void CalculateValidMoves_Height(bool encap, bool showPossibleMoves);
  DirectionState GetDirectionState(ShapeMoveDirection moveDirection) const;
  bool HasValidMove() const;

  // --- Placing and rolling (shape_placing.cpp, shape_rolling.cpp, shape_commit.cpp) ---
  void SetInPlay();
  bool Unfold(ShapeMoveDirection f, float inTime);
  bool RealTimeRotate(ShapeMoveDirection f, float magnitude, bool checkDir);
  void LetgoRealtimeRotate(int finish);
  Routine CompleteRotation();
  Routine CancelRotation();
  Routine RotateInSeconds(ShapeMoveDirection f, float time);
  void SetLayer(int newLayer, Transform* t);
  void SetDestinationRenderers(bool show);
  void FlashInvalidDirection();
  void FlashUndoDirection();
  // The placement proper: lays the footprint, records it and runs the validity pass. Simulated
  // (tools searching a hole's play), the footprint is laid as an instant roll lays a side: no
  // move is recorded, no scene-wide list changes and no marker is shown.
  void PlaceOnBoard(bool simulate = false);

  // --- Undo (shape_undo.cpp) ---
  // Reverses one roll: the landed side back on the shape, then the backward roll.
  void UndoRotateTime(float time, ShapeMoveDirection dir, FaceType f);
  Routine UndoInSeconds(ShapeMoveDirection f, float time);
  // Shows side f again where it lost faces and gives it back to the shape; simulated, as the undo
  // of a simulated roll or drop (see Side::Attach).
  void ReAttatchSide(FaceType f, bool simulate = false);
  // The instant undo of SimulateUnfold(dir), whose roll laid side `f`: the side goes back on the
  // shape and the shape rolls back over the edge it came over at once, then the validity pass
  // runs without markers. `lastDetatched` is left for the caller, which knows what came before.
  void SimulateUndoUnfold(ShapeMoveDirection dir, FaceType f);

  // --- Board checks (shape_board_checks.cpp) ---
  Vector3 GetPlacementOffset(int index) const;
  bool CheckPlacement(Vector3 groundPos, Vector3 distancePoint, Vector3& offset);
  bool CheckWin() const;
  // A cube of the shape's bottom stands on `cell` (laid there or not).
  bool StandsOn(Vector3 cell) const;

 private:
  enum class RollKind { RealTime, Timed };
  // Ends a roll in direction d with rotation r: lays the landed side, records the move, reports a
  // won hole to the board, and retires the shape when it has no roll left.
  void CommitRoll(ShapeMoveDirection d, Vector3 r, RollKind kind);
  void FinishShape(RollKind kind);
  void PlayWinEffect();
  void Flash(Color colour);
  void SetPivotAngle(float angle);
  void TakeOffPivot();

  bool placed_ = false;  // the footprint has been laid since the shape was put in play
  // A template's numbers for Simulate, read at its first simulation; a copy reads its own.
  mutable std::shared_ptr<const ShapeRollModel> rollModel_;
};

}  // namespace brevant
