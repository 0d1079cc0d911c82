// The pause menu's opening, buttons and build.
#include "ui/screens/ui_pause_menu.h"

#include "persistence/gm.h"
#include "platform/scene/game_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

constexpr float kCardHeight = 420, kFirstRowY = -112, kRowStep = 94;

}  // namespace

void UIPauseMenu::Awake() { inst = this; }

void UIPauseMenu::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void UIPauseMenu::BackAtTopLevel(GM* gm) {
  if (inst) {
    inst->Open();
    return;
  }
  if (gm) gm->QuitGame();
}

bool UIPauseMenu::open() const { return UIContainer::currentContainer() == this; }

void UIPauseMenu::Open() {
  if (open()) return;
  const bool settings = static_cast<bool>(openSettings);
  if (settingsButton) settingsButton->SetActive(settings);
  if (settingsKey) settingsKey->SetDisabled(!settings);
  if (card) card->sizeDelta.y = settings ? kCardHeight : kCardHeight - kRowStep;
  if (quitButton) quitButton->anchoredPosition.y = kFirstRowY - kRowStep * (settings ? 2.0f : 1.0f);
  currentKey = nullptr;  // Resume has the keys' focus
  PlaySound(SFXType::UI_SETTINGS_OPEN);
  FocusOnThis();
}

void UIPauseMenu::OnClicked_Resume() {
  if (!open()) return;
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  UIContainer::ForceGoBack();
}

void UIPauseMenu::OnClicked_Settings() {
  if (!open() || !openSettings) return;
  // The settings panel takes the menu's place: closing it goes back to the game.
  UIContainer::ForceGoBack();
  openSettings();
}

void UIPauseMenu::OnClicked_Quit() {
  if (!open()) return;
  if (quit) quit();
}

void UIPauseMenu::RemapReferences(const CloneMap& map) {
  UIContainer_Fade::RemapReferences(map);
  map.Remap(resumeKey);
  map.Remap(settingsKey);
  map.Remap(quitKey);
  map.Remap(settingsButton);
}

UIPauseMenu* BuildPauseMenu(GameObject& canvas, const Palette& theme, GM& gm) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "PauseMenu", true);
  auto* pause = frame.holder->AddComponent<UIPauseMenu>();
  Attach(*pause, frame);
  pause->quit = [&gm] { gm.QuitGame(); };
  const Vector2 size{400, kCardHeight};
  GameObject* card = MakeCard(frame, "PauseCard", {0, 30}, size, theme);
  GameObject* title = Box(*card, "PauseTitle", {0.5f, 1}, {0, -24}, {360, 64});
  Localized(*title, TextIn(*title, 42, TextAnchor::MiddleCenter), "PAUSED");
  const Vector2 buttonSize{300, 78};
  KeyButton resume =
      MakeKeyButton(*card, *pause, "PauseResumeButton", {0.5f, 1}, {0, kFirstRowY}, buttonSize,
                    theme.colUIBack_NextHole.WithAlpha(0.97f), "PAUSE_RESUME", 32);
  KeyButton settings =
      MakeKeyButton(*card, *pause, "PauseSettingsButton", {0.5f, 1}, {0, kFirstRowY - kRowStep},
                    buttonSize, theme.colUIBack_Corners.WithAlpha(0.95f), "PAUSE_SETTINGS", 30);
  KeyButton quit =
      MakeKeyButton(*card, *pause, "PauseQuitButton", {0.5f, 1}, {0, kFirstRowY - 2 * kRowStep},
                    buttonSize, theme.colUIBack_Corners.WithAlpha(0.95f), "PAUSE_QUIT", 30);
  resume.key->onSubmit.Add([pause] { pause->OnClicked_Resume(); });
  settings.key->onSubmit.Add([pause] { pause->OnClicked_Settings(); });
  quit.key->onSubmit.Add([pause] { pause->OnClicked_Quit(); });
  resume.key->selectOnDown = settings.key;
  settings.key->selectOnUp = resume.key;
  settings.key->selectOnDown = quit.key;
  quit.key->selectOnUp = settings.key;
  pause->resumeKey = resume.key;
  pause->settingsKey = settings.key;
  pause->quitKey = quit.key;
  pause->settingsButton = settings.object;
  pause->card = card->GetComponent<RectTransform>();
  pause->quitButton = quit.object->GetComponent<RectTransform>();
  pause->defaultKey = resume.key;
  return pause;
}

}  // namespace brevant
