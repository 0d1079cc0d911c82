// The skip panel's opening and closing, its buttons and countdown, and its build.
#include "ui/screens/panel_skip_intro.h"

#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/screens/panel_buy_undos.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/screen_widgets.h"
#include "ui/widgets/ui_key.h"

namespace brevant {

void Panel_Skip_Intro::Awake() { inst = this; }

void Panel_Skip_Intro::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_Skip_Intro::Toggle() {
  if (!infoOpen) {
    FocusOnThis();
    if (introMessage) introMessage->SetActive(true);
    if (nextSkipMessage) nextSkipMessage->SetActive(false);
    showButton = true;
    if (skipButton) skipButton->SetActive(true);
    PlaySound(SFXType::UI_SETTINGS_OPEN);
    infoOpen = true;
  } else {
    PlaySound(SFXType::UI_SETTINGS_CLOSE);
    infoOpen = false;
    widgets::GoBackFrom(*this);
  }
  if (hideBottomButtons) hideBottomButtons(infoOpen);
}

void Panel_Skip_Intro::CancelInput() {
  // The back key closes the panel as its close button does.
  onCancel.Invoke();
  if (infoOpen) Toggle();
}

void Panel_Skip_Intro::OnGainedFocus() {
  if (GM::inst) GM::inst->SaveGame(true, true);
}

void Panel_Skip_Intro::OnClicked_Go() {
  if (Panel_BuyUndos::inst) Panel_BuyUndos::inst->OnClicked_WatchAd_Skip();
  OnClicked_Close();
}

void Panel_Skip_Intro::OnClicked_Close() {
  if (infoOpen) Toggle();
}

std::string Panel_Skip_Intro::CountdownText(std::chrono::seconds left) {
  const long long total = left.count();
  const long long h = total / 3600, m = total % 3600 / 60, s = total % 60;
  const auto unit = [](const char* u) { return std::string("<color=#cccccc>") + u + "</color>"; };
  if (h > 0) return Format("{0}" + unit("h") + " {1}" + unit("m") + " {2}" + unit("s"), h, m, s);
  if (m > 0) return Format("{0}" + unit("m") + " {1}" + unit("s"), m, s);
  if (s <= 0) return LMLocalization::GetLocalizedStringRaw("READY_NOW");
  return Format("{0}" + unit("s"), s);
}

void Panel_Skip_Intro::ShowNextSkip() {
  const GM* gm = GM::inst;
  if (!gm) return;
  const auto left =
      std::chrono::duration_cast<std::chrono::seconds>(gm->saveData.NextSkip(gm->GetNowTime()));
  if (left.count() <= 0) showButton = true;
  if (nextSkipTime)
    nextSkipTime->text =
        FormatText(LMLocalization::GetLocalizedStringRaw("NEXT_SKIP_TIME"), {CountdownText(left)});
}

void Panel_Skip_Intro::RemapReferences(const CloneMap& map) {
  UIContainer_Fade::RemapReferences(map);
  map.Remap(introMessage);
  map.Remap(nextSkipMessage);
  map.Remap(skipButton);
  map.Remap(nextSkipTime);
  map.Remap(goKey);
  map.Remap(closeKey);
}

Panel_Skip_Intro* BuildSkipIntro(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  FadePanel frame = MakeFadePanel(canvas, "SkipIntro", true);
  auto* panel = frame.holder->AddComponent<Panel_Skip_Intro>();
  Attach(*panel, frame);
  const Vector2 size{480, 400};
  GameObject* card = MakeCard(frame, "SkipCard", {0, 40}, size, theme);
  GameObject* title = Box(*card, "SkipTitle", {0.5f, 1}, {0, -22}, {440, 56});
  Localized(*title, TextIn(*title, 36, TextAnchor::MiddleCenter), "SKIP_TITLE");
  GameObject* intro = Box(*card, "SkipInfo", {0.5f, 1}, {0, -90}, {430, 130});
  Text* info = TextIn(*intro, 22, TextAnchor::MiddleCenter, Color::White().WithAlpha(0.92f));
  Localized(*intro, info, "SKIP_INFO");
  panel->introMessage = intro;
  GameObject* next = Box(*card, "NextSkip", {0.5f, 1}, {0, -90}, {430, 130});
  panel->nextSkipTime = TextIn(*next, 24, TextAnchor::MiddleCenter);
  next->SetActive(false);
  panel->nextSkipMessage = next;
  KeyButton go = MakeKeyButton(*card, *panel, "SkipGoButton", {0.5f, 0}, {0, 104}, {330, 84},
                               theme.colUIBack_NextHole.WithAlpha(0.97f), "SKIP_GO", 25);
  go.key->onSubmit.Add([panel] { panel->OnClicked_Go(); });
  KeyButton close = MakeKeyButton(*card, *panel, "SkipCloseButton", {0.5f, 0}, {0, 24}, {220, 62},
                                  theme.colUIBack_Corners.WithAlpha(0.95f), "PANEL_CLOSE", 24);
  close.key->onSubmit.Add([panel] { panel->OnClicked_Close(); });
  go.key->selectOnDown = close.key;
  close.key->selectOnUp = go.key;
  panel->skipButton = go.object;
  panel->goKey = go.key;
  panel->closeKey = close.key;
  panel->defaultKey = go.key;
  return panel;
}

}  // namespace brevant
