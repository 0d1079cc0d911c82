// The level manager: the scene's board (its play state and the rules' calls, puzzle/board.h), the
// hole builds, the level flow, the daily, localisation, hints and skips. Each scene has its own
// instance.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "flow/lm_daily.h"
#include "flow/lm_flow.h"
#include "flow/lm_undo_state.h"
#include "generation/lm_generation.h"
#include "puzzle/board.h"
#include "puzzle/move_history.h"
#include "puzzle/vocabulary.h"
#include "ui/text/lm_localization.h"

namespace brevant {

class UIHintNumber;

class LM : public ComponentOf<LM, Board>,
           public LMGeneration,
           public UndoState,
           public LMFlow,
           public LMDaily,
           public LMLocalization {
 public:
  static LM* inst;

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

  // LMGeneration builds holes onto this board.
  Board& board() override { return *this; }
  const Board& board() const override { return *this; }

  // --- Board input (lm_update.cpp) ---
  // One frame of play input: counts down the input block, then drags or swipes.
  void UpdateBoardInput(float unscaledDeltaTime);

  // --- The win (lm_completion.cpp) ---
  // The board's hole is won: the completion sequence starts.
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

  // --- The live palette (lm_palette.cpp) ---
  // The hole's shape kinds made live from the templates, one to a slot, after the board's palette
  // is cleared.
  void SetPallette(const std::vector<int>& pieces);
  // The badge of slot `number` shows `actual` (-1: the stock of hints); a negative slot hides
  // every badge.
  void SetSlotHints(int number, int actual);
  std::vector<UIHintNumber*> hintSlotNumbers;  // one hint badge per slot

  // --- Undo, reset and replay (lm_undo_button.cpp, lm_unfold_history.cpp) ---
  // The undo button: one step back, the reset of the whole hole after a long or deep press, or
  // the tip about the long press after a run of quick undos.
  void Undo();
  using Board::Undo;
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

  // --- Localisation (lm_language.cpp) ---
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
