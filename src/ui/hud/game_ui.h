// The play screen's UI, built in code: the event system with the UI input module, and the HUD
// canvas (heading, undo / hint / skip buttons, tips), and the key help's canvas over them all.
#pragma once

namespace brevant {

class EventSystem;
class HalvorInputModule;
class RectTransform;
class Scene;
class UIScore;
struct Palette;

struct GameUi {
  EventSystem* events = nullptr;
  HalvorInputModule* input = nullptr;
  UIScore* hud = nullptr;
  RectTransform* headingBand = nullptr;  // the band behind the heading, across the top
};

// The key help's canvas draws over the pause menu's (30) and under the break card (100).
inline constexpr int kKeyHelpSortingOrder = 40;

// Make it before the level manager, so each frame the UI takes its input first.
GameUi BuildGameUi(Scene& scene, const Palette& theme);

}  // namespace brevant
