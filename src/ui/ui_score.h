// The in-game HUD. Its widgets come with the interface work; for now it keeps the state the
// puzzle changes (the undo prompt) and a count of counter refreshes, which tests read.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brevant {

class UIScore : public ComponentOf<UIScore> {
 public:
  static UIScore* inst;

  bool undoTutorialShown = false;
  std::vector<bool> undoTutorialCalls;  // every ToggleUndoTutorial argument, in order
  int undoCounterRefreshes = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void ToggleUndoTutorial(bool show) {
    undoTutorialShown = show;
    undoTutorialCalls.push_back(show);
  }
  // Refreshes the undo button's counter.
  void RefreshUndoCounter() { ++undoCounterRefreshes; }
};

}  // namespace brevant
