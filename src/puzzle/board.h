// The board contract: the play state the rules read and write, the calls they make on it, and the
// events they raise for everything above them. The level manager is a board; the rules (puzzle,
// generation) and the parts that only look at play (presentation, capture, analysis) know the
// board, never the level manager. PlayWorld::Create wires the events to the HUD, the tutorial,
// the notices and the level flow.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/physics/layers.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "puzzle/board_input.h"
#include "puzzle/direction_state.h"
#include "puzzle/level_flow_state.h"
#include "puzzle/move_history.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class GameObject;
class GM;
class Hole;
class ParticleEmitter;
class Renderer;
class Shape;
struct Side;
class Slot;
struct SaveData;
class Transform;

// The cells and renderers of every laid face in the scene.
struct LaidFaces {
  std::vector<Vector3> placedItemsPos;
  std::vector<Renderer*> placedItemsRenderers;
  std::vector<Renderer*> placedItemsAllRenderers;
};

// The shapes of the hole being played.
struct ShapesInPlay {
  Shape* currentShape = nullptr;
  std::vector<Shape*> levelShapesOnBoard;
  std::vector<Shape*> levelShapesInPlay;
  Transform* worldPivot = nullptr;
  ParticleEmitter* unusedPiecesParticle = nullptr;
  MaterialRef detachMaterial;
  int numberUnfoldsThisLevel = 0;
  bool rebuildingLevel = false;
};

// The markers pulse between these alphas, the roll markers and the drop spots (the tiles the next
// shape may go on) together; hint tiles lie at their own. Strong enough to find at a glance on
// any land: the colours are chosen to stand out at them (presentation/board_marker_colours.h).
inline constexpr float kMarkerFaintAlpha = 0.5f, kMarkerFullAlpha = 0.9f;
inline constexpr float kHintTileAlpha = 0.55f;

// The possible-move markers and their pulse, and the colour of the hint tiles.
struct PossibleMoveMarkers {
  std::vector<Transform*> possibleMoves;  // [0] is the template clones are made from
  MaterialRef possibleMoveMaterial, possibleDestinationMaterial;
  Color possibleMoveColor{1, 1, 1, 0}, possibleDestinationColor{1, 1, 1, 0};
  MoveColorState colorState = MoveColorState::FadeDown;
  bool changeDown = true;
  Color hintTileColour{0.2f, 0.2f, 0.25f, kHintTileAlpha};  // the theme's, set with it
};

// The masks the location queries use.
struct QueryMasks {
  LayerMask groundMask = 0, placementMask = 0, palletteShapeMask = 0, obstacleMask = 0,
            shapeMask = 0;
};

// The moves of the current hole.
struct MoveRecord {
  std::map<int, MoveHistory> moves;
  int moveCount = 0;
};

// Taking moves back: whether an undo or a reset of the whole hole runs.
struct UndoProgress {
  bool undoing = false;         // an undo runs; further undos are ignored
  bool clearingPuzzle = false;  // a reset of the whole hole runs
};

// Scene wiring of the palette strip below the board.
struct LivePalette {
  std::vector<Slot*> uiSlots;                 // in slot order
  Transform* paletteRoot = nullptr;           // the live palette shapes hang under it
  GameObject* paletteIntroFlasher = nullptr;  // the attention marker of the tutorial hole
};

// Where the palette root rests when shown, when hidden, and before the first show.
inline constexpr float kPaletteShownY = 0.5f;
inline constexpr float kPaletteHiddenY = -6.5f;
inline constexpr float kPaletteStartY = -7.0f;

// Everything the rules tell the parts above them. Each is optional: a board nobody listens to (a
// tool's, a test's) plays by the same rules and shows nothing.
struct BoardEvents {
  // A hole is won: a laid face (or a dropped shape) covers the end tile.
  std::function<void()> holeWon;
  // The number of moves that can be taken back changed (a drop, a timed roll, an undo).
  std::function<void()> undoCountChanged;
  // A move is being taken back.
  std::function<void()> undoTaken;
  // The shape being taken back shows where it stood: the "-1" rises from `at`.
  std::function<void(Vector3 at)> undoPopUp;
  // The tip that points at the undo button: shown when the player is stuck with no shape left and
  // has never undone, hidden on the first undo.
  std::function<void(bool show)> undoTip;
  // Hole 2's tutorial: a shape rolled its last roll with shapes left in the palette, so the next
  // one goes on `tile`; and the player followed the prompt (or took the move back).
  std::function<void(Transform* tile)> nextDropPrompt;
  std::function<void()> nextDropPromptDone;
  // The hint badge of palette slot `slot` shows `number`; slot -1 hides every badge.
  std::function<void(int slot, int number)> slotHint;
  // The player put a shape down on the board (a drop, from the pointer or the keys).
  std::function<void()> shapePlaced;
  // A roll of the player's has been laid (not a replay of saved moves, nor an undo).
  std::function<void()> shapeRolled;
  // A swipe was let go short of a roll: the shape falls back.
  std::function<void()> rollFellShort;
  // The last shape has no roll left and the hole is not solved: only an undo or a reset helps.
  std::function<void()> noShapeLeft;
  // The shape came to rest standing on the end tile without laying a face on it.
  std::function<void(Transform* endTile)> standingOnEnd;
};

// Raises an event when someone listens to it.
template <class... Params, class... Args>
void Raise(const std::function<void(Params...)>& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

class Board : public ComponentOf<Board>,
              public LaidFaces,
              public ShapesInPlay,
              public PossibleMoveMarkers,
              public QueryMasks,
              public MoveRecord,
              public LevelFlowState,
              public BoardInput,
              public UndoProgress,
              public LivePalette {
 public:
  // The scene's board (its level manager's, or a practice board's): the rules reach it here.
  static Board* inst;

  Hole* currentHole = nullptr;
  // The campaign holes built around the current one, in order, and the daily hole.
  std::vector<Hole*> currentHoles;
  Hole* currentDaily = nullptr;
  // The save record the rules read and write; owned by the game manager when there is one.
  SaveData* saveData = nullptr;
  // The game manager that saves the record; optional (tools play without saving).
  GM* gm = nullptr;
  // The palette is shown (slid in, or sliding in).
  bool showingPieces = false;

  BoardEvents events;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

  // --- Board gestures (board_gestures.cpp) ---
  // True while the pointer's press began on a UI graphic; the board ignores it until it is let go.
  bool PointerBelongsToUi();
  void DragHandler();
  void SwipeHandler();
  // The swipe has moved far enough: its direction is chosen from where it went, and it is measured
  // along that direction's screen image from now on.
  void LockSwipe();
  // The steps of a drag, shared by the pointer and the keyboard: take a palette shape into the
  // hand, show the rolls open from its drop spot, glide it there, put it down, or send it back.
  void PickUpShape(Shape& s);
  // Sets dropSpot (where the dragged shape's origin goes) and hasDropSpot from the offered spot
  // nearest the pointer at `pointer` or the shape riding above it at `lifted` (screen points),
  // whose ground point is `shapeGround`.
  void FindDropSpot(Shape& s, Vector2 pointer, Vector2 lifted, Vector3 shapeGround);
  void SnapDraggedShape();
  void MoveDraggedShapeToSpot(float deltaTime);
  void PlaceDraggedShape();
  void ReturnDraggedShape();

  // --- Location queries and markers (board_location.cpp, board_markers.cpp) ---
  bool IsLocationClear(Vector3 pos, DirectionState& reason) const;
  bool IsLocationClear(const Side& s, DirectionState& reason) const;
  bool CheckLocationForObstacle(Vector3 pos, DirectionState& reason) const;
  void ResetPossibleMoves(bool state);
  void SetPossibleMoveState(MoveColorState s) { colorState = s; }
  // One frame of the marker fade and pulse.
  void AnimatePossibleMoves(float deltaTime);
  Vector3 Flatten(Vector3 p) const { return brevant::Flatten(p); }

  // --- Placing and moves (board_moves.cpp) ---
  void SetCurrentShape(Shape* s);
  void SetMoves();
  void AddMove(Shape* s, ShapeMoveDirection dir, FaceType f, Vector3 piv, Vector3 rot);
  int GetNumberOfShapesInPallette() const;
  int HintsUsedOnCurrentHole() const;
  bool UsedUndo() const;
  // The save list of the current hole's kind (daily or campaign); null without a save record.
  std::vector<std::string>* CurrentSaveMoves();
  void SaveGame(bool includeCloud, bool bypassRateLimits);

  // --- The live palette (board_palette.cpp) ---
  void ClearPallette();
  void CleanupActiveShapes();
  void ShowPalette(bool show);
  void ClosePaletteQuickly();

  // --- Taking a move back (board_undo.cpp) ---
  // Takes back the last move of the hole: a roll rolls back over `time` seconds, a placement
  // sends the shape home to its slot. `showPopUp` shows the undo on the shape.
  void Undo(float time, bool showPopUp);
};

}  // namespace brevant
