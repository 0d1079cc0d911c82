// A game controller made in software through SDL's virtual joystick, for a scripted pad player:
// its presses reach the game as a real pad's do, through SDL's game controller events.
#pragma once

#include <memory>
#include <string>

#include "platform/input/pad_control.h"

struct _SDL_Joystick;

namespace brevant {

class VirtualPad {
 public:
  // Null, with the reason in `error`, when SDL cannot make one.
  static std::unique_ptr<VirtualPad> Plug(std::string& error);
  ~VirtualPad();  // pulls it out
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  void Apply(const PadEvent& e);

 private:
  struct PlugKey {};  // only Plug makes one

 public:
  explicit VirtualPad(PlugKey) {}

 private:
  int deviceIndex_ = -1;
  _SDL_Joystick* joystick_ = nullptr;
};

}  // namespace brevant
