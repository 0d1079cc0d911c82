// The game-over screen's fades and buttons, and its build.
#include "ui/screens/ui_game_over.h"

#include <string>

#include "persistence/gm.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "puzzle/obstacle.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {

void UIGameOver::Awake() {
  inst = this;
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
  }
}

void UIGameOver::OnDestroy() {
  if (inst == this) inst = nullptr;
}

Routine UIGameOver::FadeGroup(CanvasGroup* group, float to, float perSecond,
                              std::function<void()> then) {
  while (group && group->alpha != to) {
    group->alpha = MoveTowards(group->alpha, to, perSecond * scene().time().deltaTime);
    co_await NextFrame();
  }
  fade_ = 0;
  if (then) then();
}

void UIGameOver::Show(bool state, bool buttons) {
  if (fade_) StopRoutine(fade_);
  fade_ = 0;
  if (state) {
    if (textTotalScore && GM::inst)
      textTotalScore->text =
          Format(LMLocalization::GetLocalizedStringRaw("GAME_OVER_TOTAL"), GM::inst->saveData.hole);
    if (canvasGroup) canvasGroup->alpha = 0;
    if (canvasGroupButtons) canvasGroupButtons->alpha = 1;
    gameObject().SetActive(true);
    fade_ = StartRoutine(FadeGroup(canvasGroup, 1, 1, [this] {
      if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    }));
    return;
  }
  if (buttons) {
    fade_ = StartRoutine(FadeGroup(canvasGroupButtons, 0, 1, [this] {
      if (canvasGroup) canvasGroup->interactable = false;
    }));
    return;
  }
  fade_ = StartRoutine(FadeGroup(canvasGroup, 0, 1, [this] {
    if (canvasGroup) canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
  }));
}

void UIGameOver::OnClicked_Reset() {
  Log::Info("RESET");
  Obstacle::obstacles.clear();
  if (fade_) StopRoutine(fade_);
  fade_ = StartRoutine(FadeGroup(canvasGroupButtons, 0, 1, [this] {
    if (reloadScene) reloadScene();
    else Log::Warning("UIGameOver - nothing to start the game again with");
  }));
}

void UIGameOver::OnClicked_Share() { Log::Info("SHARE"); }
void UIGameOver::OnClicked_GameCentre() { Log::Info("GAME CENTRE"); }

void UIGameOver::RemapReferences(const CloneMap& map) {
  map.Remap(rootrect);
  map.Remap(canvasGroup);
  map.Remap(canvasGroupButtons);
  map.Remap(textTotalScore);
}

UIGameOver* BuildGameOver(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  GameObject* root = Fill(canvas, "GameOver");
  root->SetActive(false);
  auto* group = root->AddComponent<CanvasGroup>();
  root->AddComponent<Image>()->color = theme.colUIBack_Corners.WithAlpha(0.88f);
  auto* screen = root->AddComponent<UIGameOver>();
  screen->rootrect = root->GetComponent<RectTransform>();
  screen->canvasGroup = group;
  GameObject* title = Box(*root, "GameOverTitle", {0.5f, 0.5f}, {0, 170}, {480, 80});
  Localized(*title, TextIn(*title, 52, TextAnchor::MiddleCenter), "GAME_OVER");
  GameObject* total = Box(*root, "GameOverTotal", {0.5f, 0.5f}, {0, 80}, {480, 56});
  screen->textTotalScore = TextIn(*total, 32, TextAnchor::MiddleCenter);
  GameObject* buttons = Box(*root, "GameOverButtons", {0.5f, 0.5f}, {0, -60}, {480, 120});
  screen->canvasGroupButtons = buttons->AddComponent<CanvasGroup>();
  // A plain button: the screen is no container of the keys.
  GameObject* again = Box(*buttons, "PlayAgainButton", {0.5f, 0.5f}, {0, 0}, {300, 90});
  RoundedBack(*again, {600, 180}, 40, theme.colUIBack_NextHole.WithAlpha(0.96f));
  again->AddComponent<Button>()->onClick.Add([screen] { screen->OnClicked_Reset(); });
  GameObject* label = Fill(*again, "PlayAgainButtonLabel", 8);
  Localized(*label, TextIn(*label, 34, TextAnchor::MiddleCenter), "PLAY_AGAIN");
  root->SetActive(true);
  root->SetActive(false);
  return screen;
}

}  // namespace brevant
