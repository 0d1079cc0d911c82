// A game controller's buttons and its left stick pushed to an edge, as a scripted pad player
// presses them (through a virtual controller of the desktop backend). Buttons are in SDL's game
// controller order.
#pragma once

#include <optional>
#include <string_view>

namespace brevant {

enum class PadControl {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStickPress,
  RightStickPress,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  // The left stick pushed fully one way (released: back in the middle).
  StickUp,
  StickDown,
  StickLeft,
  StickRight,
};

struct PadEvent {
  PadControl control;
  bool down;
};

// "A", "LB", "RB", "Start", "Back", "Up" (the d-pad), "StickLeft", ...; nothing for another name.
std::optional<PadControl> PadControlFromName(std::string_view name);

}  // namespace brevant
