// The daily overlay's fade, the layout of its buttons and their presses.
#include "ui/screens/ui_daily_hole.h"

#include "flow/lm.h"
#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/play_sound.h"
#include "ui/hud/ui_score.h"

namespace brevant {

void UIDailyHole::Show(bool state) {
  shown = state;
  if (!root) return;
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeNow(state));
}

Routine UIDailyHole::FadeNow(bool state) {
  root->SetActive(true);
  const float target = state ? 1.0f : 0.0f;
  const bool canShare = LM::inst && LM::inst->SaveGameTypeGifType();
  if (canvasGroupShare) {
    canvasGroupShare->alpha = canShare ? 1.0f : 0.0f;
    canvasGroupShare->interactable = canvasGroupShare->blocksRaycasts = canShare;
    canvasGroupShare->gameObject().SetActive(canShare);
  }
  // Without the share button the other two move up into its place.
  if (leaderbordRect) leaderbordRect->anchoredPosition = {0, canShare ? -66.0f : 0.0f};
  if (achievementsRect) achievementsRect->anchoredPosition = {0, canShare ? -132.0f : -66.0f};
  if (_canvasGroup) {
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
    _canvasGroup->alpha = 1 - target;
    while (_canvasGroup->alpha != target) {
      _canvasGroup->alpha = MoveTowards(_canvasGroup->alpha, target, 3 * scene().time().deltaTime);
      co_await NextFrame();
    }
    _canvasGroup->interactable = _canvasGroup->blocksRaycasts = state;
  }
  if (state && UIScore::inst) UIScore::inst->RefreshUndoCounter();
  if (!state) root->SetActive(false);
  fade_ = 0;
}

void UIDailyHole::OnClicked_Achivements() {
  if (GM::inst) GM::inst->TryOpenGoogleAchievements();
}

void UIDailyHole::OnClickedLeaderboard() {
  if (GM::inst)
    GM::inst->TryOpenGoogleLeaderboards(GMLeaderboards::GooglePlayLeaderboardType::Daily);
}

void UIDailyHole::OnClickedShare() {
  Log::Info("Clicked share");
  if (!share.available()) {
    PlaySound(shareOpen ? SFXType::UI_SETTINGS_CLOSE : SFXType::UI_SETTINGS_OPEN);
    shareOpen = !shareOpen;
    return;
  }
  // The share flow's toggle plays the opening and closing sounds itself.
  if (shareOpen) {
    if (share.closePrompt) share.closePrompt();
  } else {
    share.openPrompt();
  }
  shareOpen = share.PromptOpen();
}

void UIDailyHole::Update() {
  if (shareOpen && share.promptOpen && !share.promptOpen()) shareOpen = false;
}

}  // namespace brevant
