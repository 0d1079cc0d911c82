// The key help: a card over the board listing the keyboard's moves, opened and closed with F1 or
// '?', closed with the back key, its OK key or a click beside it.
#pragma once

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GameObject;
struct Palette;

class Panel_KeyHelp : public ComponentOf<Panel_KeyHelp, UIContainer_Fade> {
 public:
  static Panel_KeyHelp* inst;

  bool open() const { return UIContainer::currentContainer() == this; }
  void Toggle();
  void Close();

  void Awake() override;
  void OnDestroy() override;
};

// Builds the card (inactive until opened) under `canvas`.
Panel_KeyHelp* BuildKeyHelp(GameObject& canvas, const Palette& theme);

}  // namespace brevant
