// Panels the level flow opens, closes and shows. Their widgets come with the interface work; for
// now each keeps the state the flow reads and records the calls it receives.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "puzzle/vocabulary.h"

namespace brevant {

// The introduction shown before the very first hole. Until its messages exist it closes by
// itself one frame after it begins, clearing the save's showIntro as the real one does.
class Panel_Intro : public ComponentOf<Panel_Intro> {
 public:
  static inline Panel_Intro* inst = nullptr;
  bool isOpen = false;
  int begins = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  void Begin();

 private:
  Routine Run();
};

// The banner that announces the daily mode or the themes the first time they are offered.
class Panel_Unlocking : public ComponentOf<Panel_Unlocking> {
 public:
  static inline Panel_Unlocking* inst = nullptr;
  bool isShowingDaily = false;
  bool isShwowingThemes = false;
  int iconFlashes = 0;
  int themeAnnouncements = 0;

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  bool isShowing() const { return isShowingDaily || isShwowingThemes; }
  void ShowUnlockDaily() { isShowingDaily = true; }
  void ShowUnlockTheme() {
    isShwowingThemes = true;
    ++themeAnnouncements;
  }
  void Close() { isShowingDaily = isShwowingThemes = false; }
  void FlashIcon() { ++iconFlashes; }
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

  // The panel itself is open (the daily and campaign buttons are in it).
  bool isOpen = false;
  void Open() { isOpen = true; }
  void Close() { isOpen = false; }
  // The mode the daily / campaign button shows.
  GameType campaignButtonState = GameType::Campaign;
  void SetCampaignButtonState(GameType type, bool /*animate*/) { campaignButtonState = type; }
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
