// Game controllers through SDL's game controller API: opened as they are plugged in, let go as
// they are pulled out, and their buttons and left stick turned into the keys the game reads.
// A pad's press also tells the input state that a pad was the last device used.
#pragma once

#include <map>

#include "platform/input/input_state.h"

union SDL_Event;
struct _SDL_GameController;

namespace brevant {

class GamePads {
 public:
  GamePads();  // starts SDL's game controller system and opens the pads already plugged in
  ~GamePads();
  GamePads(const GamePads&) = delete;
  GamePads& operator=(const GamePads&) = delete;

  // True when the event was a pad's (and is dealt with).
  bool Handle(const SDL_Event& e, InputState& input);
  int count() const { return static_cast<int>(pads_.size()); }

 private:
  void Open(int deviceIndex);
  void Press(KeyCode key, bool down, InputState& input);
  void Stick(int axis, int value, InputState& input);

  bool started_ = false;
  std::map<int, _SDL_GameController*> pads_;  // by joystick instance id
  // Which way the left stick points along each axis (-1, 0, 1), to press and release arrows.
  int stickX_ = 0, stickY_ = 0;
};

}  // namespace brevant
