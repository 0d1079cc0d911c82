// The play screen's UI, built in code: the event system with the UI input module, and the HUD
// canvas (heading, undo / hint / skip buttons, tips) with the key help over it.
#pragma once

namespace brevant {

class EventSystem;
class HalvorInputModule;
class Scene;
class UIScore;
struct Palette;

struct GameUi {
  EventSystem* events = nullptr;
  HalvorInputModule* input = nullptr;
  UIScore* hud = nullptr;
};

// Make it before the level manager, so each frame the UI takes its input first.
GameUi BuildGameUi(Scene& scene, const Palette& theme);

}  // namespace brevant
