// Recolours the fixed UI pieces, the land materials and the board's theme-coloured markers
// whenever the theme changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "presentation/palette.h"

namespace brevant {

class Image;

// A material of this scene that shows one theme colour (with its own alpha when `alpha` ≥ 0).
struct ThemedMaterial {
  MaterialRef material;
  std::string property = "_Color";
  Color Palette::*colour = nullptr;
  float alpha = -1;
};
// The same for a UI image.
struct ThemedImage {
  Image* image = nullptr;
  Color Palette::*colour = nullptr;
  float alpha = -1;
};

class UIColorPaletteSwitcher : public ComponentOf<UIColorPaletteSwitcher> {
 public:
  static UIColorPaletteSwitcher* inst;

  // Scene data: the pieces each theme colour goes to.
  std::vector<Image*> corners, backs, tutorial_backs, offerButtonBacks, back_blockers;
  Image* nextHole_back = nullptr;
  Image* dailyHole_back = nullptr;
  std::array<Image*, 2> bonus_back{};
  Image* score_middle = nullptr;
  std::vector<MaterialRef> landMaterials;
  MaterialRef landMaterialComplete;
  // This scene's other pieces that wear a theme colour (laid tiles, strips behind the palette
  // and the banner).
  std::vector<ThemedMaterial> themedMaterials;
  std::vector<ThemedImage> themedImages;

  void Awake() override;
  // Listens to theme changes from now until OnReset.
  void OnEnable() override;
  // Colours everything once the themes are ready.
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

  // Applies the current theme: at once while nothing runs yet, otherwise fading over 0.5 s.
  void SetColours();
  // Stops listening (the game's reset).
  void OnReset();
};

}  // namespace brevant
