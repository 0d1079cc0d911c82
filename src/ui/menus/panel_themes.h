// The theme picker: a button beside the gear that opens a card of every colour theme, unlocked
// ones ready to choose, the next one to unlock naming its hole, the rest shown empty and locked.
#pragma once

#include <array>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/texture2d.h"
#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class UIKey;

// One theme's button: a swatch of its colour, the hole that unlocks it, a lock.
class UIThemeButton : public ComponentOf<UIThemeButton> {
 public:
  UIKey* key = nullptr;
  Text* labelHole = nullptr;
  Image* swatch = nullptr;
  GameObject* outline = nullptr;
  GameObject* lockIcon = nullptr;
  Texture2DRef spriteSwatchEmpty;  // the look of a theme still far off
  Texture2DRef spriteSwatchFull;   // the look of a theme that can be seen

  // Shows theme `index` as the current hole allows; `firstHole` is the panel's flag that the
  // next theme to unlock has not been shown yet (cleared here when this one is it).
  void Populate(int index, bool& firstHole);
  bool unlocked() const { return unlocked_; }

 private:
  bool unlocked_ = false;
};

class Panel_Themes : public ComponentOf<Panel_Themes, UIContainer_Fade> {
 public:
  static inline Panel_Themes* inst = nullptr;

  bool themesOpen = false;
  bool rowShown = true;
  CanvasGroup* themeButtonnCanvasGroup = nullptr;
  UIKey* themeButtonKey = nullptr;
  std::array<CanvasGroup*, 2> themeButtonVisuals{};  // [0] closed, [1] open
  Image* currentPaletteSwatch = nullptr;
  std::vector<UIThemeButton*> themeButtons;
  bool firstHole = true;
  RectTransform* buttonRoot = nullptr;
  Vector2 buttonRootShown, buttonRootHidden;

  void Show(bool show);
  void ShowThemesButton(bool state);
  // Shows every theme button as the current hole allows, and the active theme's swatch.
  void SetColours();
  void OnClickedThemes();
  // A theme button: makes theme `id` active (only an unlocked one) and closes the picker.
  void SetTheme(int id);
  void CancelInput() override;
  // The current hole has reached the last theme's unlock hole.
  bool CheckAllUnlocked() const;
  // Whether theme `id` is open to the player at the current hole.
  static bool IsUnlocked(int id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// The hole of the current campaign hole, or the save's hole when no hole is built yet.
int CurrentThemeHole();

}  // namespace brevant
