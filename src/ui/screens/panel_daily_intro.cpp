// The daily introduction's opening and closing: the undo button steps aside while it is open and
// play comes back, bottom buttons included, when it closes.
#include "ui/screens/panel_daily_intro.h"

#include "persistence/gm.h"
#include "presentation/play_sound.h"
#include "ui/hud/ui_score.h"

namespace brevant {

void Panel_Daily_Intro::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_Daily_Intro::Toggle() {
  if (!infoOpen) {
    FocusOnThis();
    if (UIScore::inst) UIScore::inst->FadeOut_Undo();
    PlaySound(SFXType::UI_SETTINGS_OPEN);
    infoOpen = true;
    return;
  }
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  Close();
  if (UIScore::inst) UIScore::inst->RefreshUndoCounter();
  // The switch to the daily left the bottom buttons hidden for the panel; without them the
  // player could not get back to the campaign.
  if (hideBottomButtons) hideBottomButtons(false);
}

void Panel_Daily_Intro::Close() {
  if (!infoOpen) return;
  infoOpen = false;
  if (UIContainer::currentContainer() == this) UIContainer::ForceGoBack();
}

void Panel_Daily_Intro::CancelInput() {
  if (infoOpen) Toggle();
}

void Panel_Daily_Intro::OnGainedFocus() {
  // The player has seen the daily's rules: worth keeping even if the game goes now.
  if (GM::inst) GM::inst->SaveGame(true, false);
}

}  // namespace brevant
