// The introduction at the very first start: four short lines fade in one after another over a
// dimmed board, and once the last is in, holding the pointer down (or Enter or Space) begins.
#pragma once

#include <array>
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace brevant {

class CanvasGroup;
class GameObject;
struct Palette;

class Panel_Intro : public ComponentOf<Panel_Intro> {
 public:
  static inline Panel_Intro* inst = nullptr;

  bool isOpen = false;
  int begins = 0;
  GameObject* root = nullptr;
  CanvasGroup* canvas = nullptr;
  std::array<CanvasGroup*, 4> canvasMessages{};
  // Called as the first line comes in, when the splash's logo (the level flow's) goes; set by the
  // play scene's builder.
  std::function<void()> hideLogo;

  void Begin();
  // Its last line is in and it waits for the hold that begins play.
  bool waitingForHold() const { return waitingForHold_; }

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine Run();
  bool waitingForHold_ = false;
};

// Builds the introduction (hidden) on `canvas`.
Panel_Intro* BuildIntro(GameObject& canvas, const Palette& theme);

}  // namespace brevant
