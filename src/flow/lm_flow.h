// The level flow: boot, the first tap, the per-frame loop, moving on to the next hole, the
// tutorial and the completion sequence. LM inherits it; the operations are defined in this folder
// (lm_boot.cpp, lm_update.cpp, lm_next_hole.cpp, tutorial_update.cpp, lm_completion.cpp).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "capture/completion_recording.h"
#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/scene/routine.h"
#include "puzzle/vocabulary.h"

namespace brevant {

class BrevantGIFRecorder;
class Camera;
class CanvasGroup;
class CloneMap;
class GameObject;
class GIFCamera;
class Hole;
class Image;
class LM;
class Text;
class Transform;
struct LeanHoleData;

// The splash, loading tiles, tap-to-begin text and full-screen fader (scene data).
struct BootVisuals {
  CanvasGroup* headphones = nullptr;
  CanvasGroup* headphones_back = nullptr;
  CanvasGroup* logo = nullptr;
  Text* tapBegin = nullptr;
  bool firstFadeUp = true;
  // A panel was open at the last frame's update: a press that closed it this frame was its own.
  bool panelOpenLastFrame = false;
  std::vector<Image*> loadingTiles, switchingTiles;
  GameObject* loadingTilesGO = nullptr;
  GameObject* switchingTilesGO = nullptr;
  int loadingTileIndex = 0;
  int switchingTileIndex = 0;
  bool goingForward = true;  // shared by both rows
  double dotTick = 0;
  CanvasGroup* fullScreenFader = nullptr;
};

// The tutorial's progress on hole 1 and the reset hint of later holes.
struct TutorialState {
  int tutorialStage = -1;
  double nextTutorial = 0;  // game time of the next tutorial update
  bool shownUndoTutorial = false;
  bool reshownEndTutorial = false;
};

// The completion sequence's state; the recording it drives is a CompletionRecording.
struct CompletionState {
  int bonusUndo = 0;      // palette shapes left over at the last completion
  int solvedInMoves = 0;  // the moves made on the hole last solved, counted before they are cleared
};

class LMFlow : public BootVisuals,
               public TutorialState,
               public CompletionState,
               public CompletionRecording {
 public:
  // The play world runs the flow from its boot; tools and tests drive holes themselves.
  bool runsLevelFlow = false;
  // A developer start (--hole N): no splash and no tap; hole N starts once loaded, afresh unless
  // developerKeepsMoves and the save is on that hole.
  std::optional<int> developerStartHole;
  bool developerKeepsMoves = false;
  // The boot goes straight to loading (--no-splash).
  bool skipSplash = false;
  // A theme to show instead of the saved one (--theme N); the boot makes it the saved one.
  std::optional<int> developerTheme;
  int cachedCurrentHoleNumber = 0;
  Vector3 levelCenter;
  double currentUnscaledTime = 0;
  // The land materials, whose float "_Grid" draws the grid lines on the land.
  MaterialRef landMaterial, landSideMaterial;
  // The boot found a save (or was asked for a hole) rather than starting a fresh game.
  bool bootedFromSave = false;

  // --- Boot and the first tap (lm_boot.cpp) ---
  Routine Boot();
  Routine StartGame();
  // One step of the loading and switching tile rows.
  void ProcessDots();
  void ProcessDots_Switching();

  // --- Moving on (lm_next_hole.cpp) ---
  void NextHole();
  Routine GenerateNewHole();
  void ProcessHoleData(Hole& i, const LeanHoleData& lh);
  int GetHighestCurrentHoleNumber() const;
  void UpdateStartEnd();
  void SetGrid(float val);
  bool CanShowDaily() const;
  bool CanShowPalette() const { return cachedCurrentHoleNumber > 9; }
  bool SaveGameTypeGifType() const;
  void RateUs();
  Transform* startPosition() const;
  Transform* endPosition() const;

  // --- The tutorial (tutorial_update.cpp) ---
  bool IsTutorialLevel() const;
  void TutorialUpdate();
  void TutorialResetUpdate();

  // --- The completion sequence (lm_completion.cpp) ---
  Routine FlashPieces();

  void RemapFlow(const CloneMap& map);

 protected:
  LM& lm();
  const LM& lm() const;

 private:
  Routine Splash();
  Routine BuildFreshGame();
  Routine BuildSavedGame(bool paced);
  // Points the camera at the current hole at once, framing its start tile and hint area.
  void FrameCurrentHole();
};

}  // namespace brevant
