// The in-game HUD. Its widgets come with the interface work; for now it keeps the state the
// puzzle changes (the undo and reset prompts) and counts of counter refreshes, which tests read.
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

  // The undo, reset and replay hooks: the reset prompt's state, and how often each counter was
  // flashed, faded out or refreshed.
  bool resetTutorialShown = false;
  std::vector<bool> resetTutorialCalls;  // every ToggleResetTutorial argument, in order
  int undoTextFlashes = 0;
  int undoFadeOuts = 0;
  int skipFadeOuts = 0;
  int hintCounterRefreshes = 0;
  void ToggleResetTutorial(bool show) {
    resetTutorialShown = show;
    resetTutorialCalls.push_back(show);
  }
  void FlashUndoText() { ++undoTextFlashes; }
  void FadeOut_Undo() { ++undoFadeOuts; }
  void FadeOut_Skip() { ++skipFadeOuts; }
  // Refreshes the hint button's counter.
  void RefreshHintCounter() { ++hintCounterRefreshes; }

  // The level flow's calls: the HUD slid in or out, its buttons shown or hidden, its labels
  // refreshed.
  bool uiShown = false;
  bool buttonsShown = true;
  std::vector<bool> showUICalls, showButtonsCalls;
  int scoreUpdates = 0;
  void ShowUI(bool show) {
    uiShown = show;
    showUICalls.push_back(show);
  }
  void ShowButtons(bool show) {
    buttonsShown = show;
    showButtonsCalls.push_back(show);
  }
  void UpdateScore(bool /*languageChanged*/) { ++scoreUpdates; }

  // The hint and skip buttons: the hint prompt, the hint counter's text and fade, the skip button.
  bool hintTutorialShown = false;
  int hintTextUpdates = 0;
  int hintCounterFadeOuts = 0;
  bool skipButtonShown = true;
  void ToggleHintTutorial(bool show) { hintTutorialShown = show; }
  void UpdateText_Hints() { ++hintTextUpdates; }
  void FadeOutHintCounter(float /*seconds*/) { ++hintCounterFadeOuts; }
  void ShowSkipButton(bool show) { skipButtonShown = show; }
};

}  // namespace brevant
