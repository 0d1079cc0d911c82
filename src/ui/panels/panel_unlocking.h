// The banner that announces the daily hole or the colour themes the first time they are offered.
// It rises from the bottom edge to just above the palette strip (and the menus' row over it), its
// icon pulsing, until a release of the pointer (or Enter) at least a second after it appeared, or
// Escape at any time, closes it.
#pragma once

#include "platform/scene/component.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
struct Palette;

class Panel_Unlocking : public ComponentOf<Panel_Unlocking> {
 public:
  static inline Panel_Unlocking* inst = nullptr;
  static constexpr float kHiddenY = -200;

  bool isShowingDaily = false;
  bool isShwowingThemes = false;
  double clickWait = 0;  // game time before which a close is ignored
  GameObject* root = nullptr;
  CanvasGroup* canvas = nullptr;
  RectTransform* rootUnlockDaily = nullptr;
  RectTransform* rootUnlockThemes = nullptr;
  Image* iconDaily = nullptr;
  Image* iconThemes = nullptr;

  bool isShowing() const { return isShowingDaily || isShwowingThemes; }
  void ShowUnlockDaily();
  void ShowUnlockTheme();
  // `evenIfJustShown`: also within the first second (a key meant for it, not a stray release).
  void Close(bool evenIfJustShown = false);
  // Where the banner's bottom rests, in its canvas's units: clear of the palette strip and the row.
  float ShownY() const;
  void FlashIcon();

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Show(RectTransform* banner, bool& flag);
};

// Builds the banner (hidden) on `canvas`.
Panel_Unlocking* BuildUnlockBanner(GameObject& canvas, const Palette& theme);

}  // namespace brevant
