// The level manager's undo, reset and replay state, and the wiring of the live palette.
#pragma once

#include <vector>

#include "generation/curve.h"

namespace brevant {

class GameObject;
class GM;
class Slot;
class Transform;
class UIHintNumber;

struct UndoState {
  bool undoing = false;         // an undo runs; further undos are ignored
  bool clearingPuzzle = false;  // a reset of the whole hole runs
  float undoPressTimer = 0;     // how long the undo button has been held (the button advances it)
  bool deepPress = false;       // the undo button was pressed hard (set by the button)
  int undoQuickCount = 0;       // length of the current run of quick undos
  float lastUndoTime = 0;       // unscaled time of the last quick undo
  // Replay roll time by the number of moves still to replay.
  AnimationCurve loadUnfoldSpeedGraph = AnimationCurve::Flat({{0, 0.33f}, {20, 0.1f}});
  // The move count when the HUD's reset prompt was shown; -1 while it is not armed.
  int moveCountTutorialShow = -1;
  // The game manager that saves the record; optional (tools play without saving).
  GM* gm = nullptr;
};

// Scene wiring of the palette strip below the board.
struct LivePalette {
  std::vector<Slot*> uiSlots;                  // in slot order
  std::vector<UIHintNumber*> hintSlotNumbers;  // one hint badge per slot
  Transform* paletteRoot = nullptr;            // the live palette shapes hang under it
  GameObject* paletteIntroFlasher = nullptr;   // the attention marker of the tutorial hole
};

// Where the palette root rests when shown, when hidden, and before the first show.
inline constexpr float kPaletteShownY = 0.5f;
inline constexpr float kPaletteHiddenY = -6.5f;
inline constexpr float kPaletteStartY = -7.0f;

}  // namespace brevant
