// The menus of the play screen, built in code: the bottom row (gear, themes, mode buttons), the
// settings card and its pages, the theme picker and the friends' leaderboard.
#pragma once

namespace brevant {

class GM;
class Panel_Leaderboard;
class Panel_Settings;
class Panel_Themes;
class RectTransform;
class Scene;
class UIScore;
struct Palette;

struct Menus {
  Panel_Settings* settings = nullptr;
  Panel_Themes* themes = nullptr;
  Panel_Leaderboard* leaderboard = nullptr;
  RectTransform* bottomRow = nullptr;  // the gear, themes and mode buttons
};

// The bottom row's buttons are keys of the HUD, reached from its buttons with the down key.
Menus BuildMenus(Scene& scene, GM& gm, UIScore& hud, const Palette& theme);

}  // namespace brevant
