// The game-over screen: the number of holes solved and a button to play again. Nothing in the
// level flow opens it today; it is kept for a screen that ends a run.
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
struct Palette;

class UIGameOver : public ComponentOf<UIGameOver> {
 public:
  static inline UIGameOver* inst = nullptr;

  RectTransform* rootrect = nullptr;
  CanvasGroup* canvasGroup = nullptr;
  CanvasGroup* canvasGroupButtons = nullptr;
  Text* textTotalScore = nullptr;
  // Starts the game again from its save (the desktop has one scene; the host decides how).
  std::function<void()> reloadScene;

  // Shown (true) fades the screen in; hidden with `buttons` fades the buttons out only.
  void Show(bool state, bool buttons);
  void OnClicked_Reset();
  void OnClicked_Share();
  void OnClicked_GameCentre();

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  Routine FadeGroup(CanvasGroup* group, float to, float perSecond, std::function<void()> then);
  RoutineId fade_ = 0;
};

UIGameOver* BuildGameOver(GameObject& canvas, const Palette& theme);

}  // namespace brevant
