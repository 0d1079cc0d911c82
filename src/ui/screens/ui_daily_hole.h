// The overlay of the daily hole: its leaderboard, achievements and share buttons, shown with the
// daily-complete panel and hidden when the player returns to the campaign. It fades as a panel
// does but takes no place on the container stack.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/screens/screen_share_hooks.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class RectTransform;

class UIDailyHole : public ComponentOf<UIDailyHole> {
 public:
  static inline UIDailyHole* inst = nullptr;
  GameObject* root = nullptr;
  CanvasGroup* _canvasGroup = nullptr;
  CanvasGroup* canvasGroupShare = nullptr;
  RectTransform* leaderbordRect = nullptr;
  RectTransform* achievementsRect = nullptr;
  bool shown = false;
  bool shareOpen = false;
  ScreenShareHooks share;  // the daily's own share of the recorded clip

  void Awake() override { inst = this; }
  void OnDestroy() override {
    if (inst == this) inst = nullptr;
  }
  // Fades the overlay in or out; the share button shows only when the last clip recorded is of
  // the daily.
  void Show(bool state);

  void OnClicked_Achivements();
  void OnClickedLeaderboard();
  // Opens the share prompt on the daily's clip, or closes it when open.
  void OnClickedShare();
  // Follows a prompt that closed on its own.
  void Update() override;

 private:
  Routine FadeNow(bool state);
  RoutineId fade_ = 0;
};

}  // namespace brevant
