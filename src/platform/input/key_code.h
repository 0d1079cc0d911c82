// The keys the game reads: letters, digits and arrows for keyboard play, Escape as the back key.
#pragma once

#include <cstddef>

namespace brevant {

enum class KeyCode {
  Escape,  // also the device's back key
  Return,
  Space,
  Tab,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  Question,  // '?', wherever the keyboard layout puts it
  Shift,     // either shift key
  // A game controller's shoulder buttons: the palette's shape to the left or right of the one in
  // the hand (the controller's other buttons stand for keys: A for Enter, B for Escape...).
  PreviousShape,
  NextShape,
  Count,
};

// The back key of a phone and Escape on a keyboard are one key to the game.
constexpr KeyCode kBackKey = KeyCode::Escape;

constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Count);

}  // namespace brevant
