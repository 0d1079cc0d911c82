// The level's state on the board: which state the game is in and the flags the level manager's
// routines raise, which the rules read.
#pragma once

#include <cstdint>

#include "platform/math/vector.h"
#include "puzzle/vocabulary.h"

namespace brevant {

enum class GameState : std::int32_t {
  Logo = 0,     // splash, loading, hole building
  Prepare = 1,  // waiting for the first tap
  Intro = 2,    // the intro panel is open
  Ready = 3,    // never entered
  Setup = 4,    // a hole is being prepared; no play input
  Playing = 5,
  Over = 6,  // the hole is solved; completion and next-hole screen
};

struct LevelFlowState {
  GameState state = GameState::Logo;
  GameType currentGameType = GameType::Campaign;
  bool switchingModes = false;
  bool isSwitching = false;
  bool isSkipping = false;
  bool winInProcess = false;
  bool isFlashingPieces = false;
  // While positive, play input is ignored; counts down in unscaled time.
  float blockPlayerInput = 0;
  // Where the board camera aims; written by the camera manager.
  Vector3 idealCamTarget;
};

}  // namespace brevant
