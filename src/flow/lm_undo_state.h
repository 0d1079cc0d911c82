// The level manager's state of the undo button (its press, the run of quick undos, the reset
// prompt) and the pace of the replay of saved moves.
#pragma once

#include "generation/curve.h"

namespace brevant {

struct UndoState {
  float undoPressTimer = 0;  // how long the undo button has been held (the button advances it)
  bool deepPress = false;    // the undo button was pressed hard (set by the button)
  int undoQuickCount = 0;    // length of the current run of quick undos
  float lastUndoTime = 0;    // unscaled time of the last quick undo
  // Replay roll time by the number of moves still to replay.
  AnimationCurve loadUnfoldSpeedGraph = AnimationCurve::Flat({{0, 0.33f}, {20, 0.1f}});
  // The move count when the HUD's reset prompt was shown; -1 while it is not armed.
  int moveCountTutorialShow = -1;
};

}  // namespace brevant
