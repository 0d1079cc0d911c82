// Keeps the menus in the active theme's colours: every back, row and swatch it was given follows
// each theme change, a row's selected and disabled looks with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "presentation/palette.h"

namespace brevant {

class Image;
class UIKeyModule_ChangeColour;

class MenuColours : public ComponentOf<MenuColours> {
 public:
  struct Entry {
    Image* image = nullptr;
    UIKeyModule_ChangeColour* look = nullptr;  // the row's key look, when the image is a row's back
    Color Palette::*colour = nullptr;
    float alpha = 1;  // negative: the colour's own alpha
  };
  std::vector<Entry> entries;
  // Colours kept elsewhere than in an image (the leaderboard's row colours).
  std::vector<std::function<void(const Palette&)>> alsoOnChange;

  // The image follows `colour` (its entry replaced when it has one already).
  void Set(Image* image, Color Palette::*colour, float alpha,
           UIKeyModule_ChangeColour* look = nullptr);
  // Colours every entry from `theme`.
  void Apply(const Palette& theme);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brevant
