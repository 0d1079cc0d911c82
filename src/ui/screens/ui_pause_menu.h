// The desktop's pause menu: the back key at the top level (play with nothing open, or the
// hole-complete screen) opens it instead of leaving the game. Resume (or the back key again)
// closes it, Settings opens the settings panel, Quit leaves the game as the back key used to.
// Closing the window still quits at once.
#pragma once

#include <functional>

#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class GM;
class GameObject;
class RectTransform;
class UIKey;
struct Palette;

class UIPauseMenu : public ComponentOf<UIPauseMenu, UIContainer_Fade> {
 public:
  static inline UIPauseMenu* inst = nullptr;

  UIKey* resumeKey = nullptr;
  UIKey* settingsKey = nullptr;
  UIKey* quitKey = nullptr;
  GameObject* settingsButton = nullptr;
  RectTransform* card = nullptr;        // shorter while Settings is not offered
  RectTransform* quitButton = nullptr;  // moves up into Settings' place then
  // Opens the settings panel; the menu's Settings button shows only while it is set.
  std::function<void()> openSettings;
  // Leaves the game (the game manager's quit, which saves as it goes).
  std::function<void()> quit;

  // The level flow's unclaimed back press: open the menu, or with no menu leave the game.
  static void BackAtTopLevel(GM* gm);

  bool open() const;
  void Open();
  void OnClicked_Resume();
  void OnClicked_Settings();
  void OnClicked_Quit();

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;
};

// Builds the menu (hidden) on `canvas`, quitting through `gm`.
UIPauseMenu* BuildPauseMenu(GameObject& canvas, const Palette& theme, GM& gm);

}  // namespace brevant
