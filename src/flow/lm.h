// The level manager: the scene's play state (current shape, shapes in play, laid faces, markers,
// moves) and the operations the puzzle rules call on it. Each scene has its own instance.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flow/level_flow_state.h"
#include "flow/lm_daily.h"
#include "flow/lm_flow.h"
#include "flow/lm_undo_state.h"
#include "generation/lm_generation.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"
#include "platform/physics/layers.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "puzzle/board_input.h"
#include "puzzle/direction_state.h"
#include "puzzle/move_history.h"
#include "puzzle/vocabulary.h"
#include "ui/text/lm_localization.h"

namespace brevant {

class Hole;
class ParticleEmitter;
class Renderer;
class Shape;
struct Side;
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

// The possible-move markers and their pulse.
struct PossibleMoveMarkers {
  std::vector<Transform*> possibleMoves;  // [0] is the template clones are made from
  MaterialRef possibleMoveMaterial, possibleDestinationMaterial;
  Color possibleMoveColor{1, 1, 1, 0}, possibleDestinationColor{1, 1, 1, 0};
  MoveColorState colorState = MoveColorState::FadeDown;
  bool changeDown = true;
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

class LM : public ComponentOf<LM>,
           public LaidFaces,
           public ShapesInPlay,
           public PossibleMoveMarkers,
           public QueryMasks,
           public MoveRecord,
           public LevelFlowState,
           public BoardInput,
           public LMGeneration,
           public UndoState,
           public LivePalette,
           public LMFlow,
           public LMDaily,
           public LMLocalization {
 public:
  static LM* inst;

  Hole* currentHole = nullptr;
  // The save record the rules read and write; owned by the game manager when there is one.
  SaveData* saveData = nullptr;

  // The palette is shown (slid in, or sliding in).
  bool showingPieces = false;
  // How often a win was reported (a second report while the sequence runs is ignored).
  int winLevelCalls = 0;
  // The game is in the background (minimised, another window in front): no play time counts.
  bool inBackground = false;

  void Awake() override;
  void Start() override;   // the palette below its hidden place, then the boot (flow/lm.cpp)
  void Update() override;  // the per-frame loop (flow/lm_update.cpp)
  // In the background play time stands still (flow/lm_update.cpp).
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

  // --- Board gestures (lm_board_input.cpp) ---
  // One frame of play input: counts down the input block, then drags or swipes.
  void UpdateBoardInput(float unscaledDeltaTime);
  // True while the pointer's press began on a UI graphic; the board ignores it until it is let go.
  bool PointerBelongsToUi();
  void DragHandler();
  void SwipeHandler();
  // The steps of a drag, shared by the pointer and the keyboard: take a palette shape into the
  // hand, show the rolls open from its drop spot, glide it there, put it down, or send it back.
  void PickUpShape(Shape& s);
  void SnapDraggedShape();
  void MoveDraggedShapeToSpot(float deltaTime);
  void PlaceDraggedShape();
  void ReturnDraggedShape();

  // --- Location queries and markers (lm_location.cpp, lm_markers.cpp) ---
  bool IsLocationClear(Vector3 pos, DirectionState& reason) const;
  bool IsLocationClear(const Side& s, DirectionState& reason) const;
  bool CheckLocationForObstacle(Vector3 pos, DirectionState& reason) const;
  void ResetPossibleMoves(bool state);
  void SetPossibleMoveState(MoveColorState s) { colorState = s; }
  // One frame of the marker fade and pulse.
  void AnimatePossibleMoves(float deltaTime);
  Vector3 Flatten(Vector3 p) const { return brevant::Flatten(p); }

  // --- Placing and moves (lm_moves.cpp) ---
  void SetCurrentShape(Shape* s);
  void SetMoves();
  void AddMove(Shape* s, ShapeMoveDirection dir, FaceType f, Vector3 piv, Vector3 rot);
  int GetNumberOfShapesInPallette() const;
  void ShowPalette(bool show);
  void SetSlotHints(int number, int actual);
  int HintsUsedOnCurrentHole() const;
  bool UsedUndo() const;
  void WinLevel();

  // --- Hints and skip (flow/lm_hints.cpp, flow/lm_skip.cpp) ---
  // The hint button: free help on holes 1-4, then one hint from the stock per shape shown.
  void Hint();
  // A rewarded break's hints: `amount` into the stock, counted and saved.
  void GrantRewardedHints(int amount);
  // The skip button: the skip panel, or the break at once once a skip's cooldown has passed.
  void Skip();
  // Starts the skip routine after its break; ignored while a skip runs or off play.
  void SkipLevel();
  // Clears the board and plays the recorded solution; the skip is spent only when it wins.
  Routine SkipLevelNow();

  // --- The live palette (puzzle/lm_palette.cpp) ---
  void SetPallette(const std::vector<int>& pieces);
  void ClearPallette();
  void CleanupActiveShapes();
  void ClosePaletteQuickly();

  // --- Undo, reset and replay (puzzle/lm_undo.cpp, flow/lm_unfold_history.cpp) ---
  void Undo();
  void Undo(float time, bool showPopUp);
  Routine UndoAllShapesInPlay();
  bool CountUndoQuick();
  Routine UnfoldHistory(std::map<int, MoveHistory> history, float speedMulti);
  float GetLoadUnfoldSpeed(int piecesRemaining) const;
  // The saved moves of the current hole's kind as a history to replay; nothing when the list is
  // malformed or does not describe a game this hole's palette can have played.
  std::optional<std::map<int, MoveHistory>> LoadSavedMoves() const;
  // The first tap's replay: the saved moves of the current hole replayed onto it, or, when they
  // are refused, the hole started untouched with the list emptied.
  void ReplaySavedMoves();
  // The saved moves of the current hole's kind to replay onto it; when they are refused, none,
  // with the saved list emptied so that later moves are not saved after it.
  std::map<int, MoveHistory> SavedMovesToReplay();
  // The save list of the current hole's kind (daily or campaign); null without a save record.
  std::vector<std::string>* CurrentSaveMoves();
  void SaveGame(bool includeCloud, bool bypassRateLimits);

  // --- Localisation (ui/text/lm_localization.cpp) ---
  // Shows the language's table (when it has one), remembers it ("LastLang" and the save data)
  // and, after the first switch, tells every label to refresh.
  void SwitchLanguage(LanguageCode newLanguage);

  // --- The bottom buttons and the full-screen fader (flow/lm_bottom_buttons.cpp) ---
  int cachedDisableState = -1;
  bool bottomButtonsHidden = false;
  bool fullScreenFadeShown = false;
  void DisableBottomButtons(bool hide);
  void FullScreenFade(bool show);
};

}  // namespace brevant
