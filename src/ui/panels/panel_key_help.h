// The key help: a card over the board listing the keyboard's moves, opened and closed with F1 or
// '?', closed with the back key, its OK key or a click beside it.
#pragma once

#include <vector>

#include "platform/input/input_state.h"
#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GameObject;
class Text;
struct Palette;

class Panel_KeyHelp : public ComponentOf<Panel_KeyHelp, UIContainer_Fade> {
 public:
  static Panel_KeyHelp* inst;

  bool open() const { return UIContainer::currentContainer() == this; }
  // Opens it naming the keys, or the game controller's buttons when a pad was the last device
  // used.
  void Toggle();
  void Close();

  // Each row's caps: what the keyboard presses, and what a game controller does (empty: the
  // keyboard's alone).
  struct Caps {
    Text* text = nullptr;
    const char* keys = "";
    const char* pad = "";
  };
  std::vector<Caps> caps;
  void ShowCapsFor(InputDevice device);

  void Awake() override;
  void OnDestroy() override;
};

// Builds the card (inactive until opened) under `canvas`.
Panel_KeyHelp* BuildKeyHelp(GameObject& canvas, const Palette& theme);

}  // namespace brevant
