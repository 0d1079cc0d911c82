// Panels the level flow opens, closes and shows. Their widgets come with the interface work; for
// now each keeps the state the flow reads and records the calls it receives.
#pragma once


#include "platform/scene/component.h"
#include "platform/scene/routine.h"
// The menus have files of their own; the level flow reaches them through this header too.
#include "ui/panel_leaderboard.h"
#include "ui/panel_settings.h"
#include "ui/panel_themes.h"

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

}  // namespace brevant
