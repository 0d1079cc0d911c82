// The next-daily note's opening and closing.
#include "ui/screens/panel_daily_next.h"

#include "persistence/gm.h"
#include "presentation/play_sound.h"

namespace brevant {

void Panel_Daily_Next::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_Daily_Next::Toggle() {
  if (!infoOpen) {
    FocusOnThis();
    PlaySound(SFXType::UI_SETTINGS_OPEN);
    infoOpen = true;
    return;
  }
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  infoOpen = false;
  if (UIContainer::currentContainer() == this) UIContainer::ForceGoBack();
}

void Panel_Daily_Next::CancelInput() {
  if (infoOpen) Toggle();
}

void Panel_Daily_Next::OnGainedFocus() {
  if (GM::inst) GM::inst->SaveGame(true, true);
}

}  // namespace brevant
