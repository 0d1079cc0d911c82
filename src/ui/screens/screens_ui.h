// The screens around a hole, built in code on their own canvases over the HUD: the hole-complete
// screen, the unlock banner, the notices, the introduction, the skip and advert-offer panels,
// the alert boxes, the floating labels, the frame counter and the pause menu.
#pragma once

namespace brevant {

class GM;
class Scene;
class UIPauseMenu;
class UINextHole;
struct Palette;

struct ScreensUi {
  UINextHole* nextHole = nullptr;
  UIPauseMenu* pauseMenu = nullptr;
};

ScreensUi BuildScreensUi(Scene& scene, const Palette& theme, GM& gm);

}  // namespace brevant
