// The notice that the hole can no longer be finished: every shape is used and no face lies on the
// end tile. It says so and offers the two ways on, an undo of the last move or the hole started
// again; closing it (the back key, or a press beside it) leaves the board as it is.
#pragma once

#include <functional>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GameObject;
class UIKey;
struct Palette;

class Panel_NoShapesLeft : public ComponentOf<Panel_NoShapesLeft, UIContainer_Fade> {
 public:
  static inline Panel_NoShapesLeft* inst = nullptr;

  bool infoOpen = false;
  UIKey* undoKey = nullptr;
  UIKey* resetKey = nullptr;
  // What the two buttons do, wired by the level flow.
  std::function<void()> onUndo, onReset;

  void Open();
  void Close();
  void OnClicked_Undo();
  void OnClicked_Reset();

  void CancelInput() override;
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
};

// Builds the notice (hidden) on `canvas`.
Panel_NoShapesLeft* BuildNoShapesLeft(GameObject& canvas, const Palette& theme);

}  // namespace brevant
