// Panels the level flow opens, closes and shows. Their widgets come with the interface work; for
// now each keeps the state the flow reads and records the calls it receives.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace brevant {

// The panel shown on the first solution of the day's daily hole.
class Panel_Daily_Complete : public ComponentOf<Panel_Daily_Complete> {
 public:
  static inline Panel_Daily_Complete* inst = nullptr;
  bool isOpen = false;
  std::vector<bool> toggles;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void Toggle(bool open) {
    isOpen = open;
    toggles.push_back(open);
  }
};

// The friends' leaderboard beside the hole-complete screen.
class Panel_Leaderboard : public ComponentOf<Panel_Leaderboard> {
 public:
  static inline Panel_Leaderboard* inst = nullptr;
  bool isOpen = false;
  int closes = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void Open() { isOpen = true; }
  void Close() {
    isOpen = false;
    ++closes;
  }
  // Fills the rows again from the game manager's friends' scores.
  int populates = 0;
  void Populate() { ++populates; }
};

// A button of the bottom row (the gear, the themes button) and the row it stands in.
class BottomRowPanel {
 public:
  bool rowShown = true;
  bool buttonShown = false;
  std::vector<bool> showCalls, buttonCalls;  // every argument, in order

  // The row slid in (true) or out.
  void Show(bool show) {
    rowShown = show;
    showCalls.push_back(show);
  }

 protected:
  void ShowButton(bool show) {
    buttonShown = show;
    buttonCalls.push_back(show);
  }
};

// The gear button and its bottom row.
class Panel_Settings : public ComponentOf<Panel_Settings>, public BottomRowPanel {
 public:
  static inline Panel_Settings* inst = nullptr;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void ShowSettingsButton(bool show) { ShowButton(show); }
};

// The themes button and its bottom row.
class Panel_Themes : public ComponentOf<Panel_Themes>, public BottomRowPanel {
 public:
  static inline Panel_Themes* inst = nullptr;
  int colourRefreshes = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void ShowThemesButton(bool show) { ShowButton(show); }
  // Re-applies the theme's colours to what was just built.
  void SetColours() { ++colourRefreshes; }
  // The current hole has reached the last theme's unlock hole.
  bool CheckAllUnlocked() const;
};

}  // namespace brevant
