// The skip panel's rules.
#include "ui/panel_skip_intro.h"

#include "flow/lm.h"
#include "persistence/gm.h"
#include "presentation/sm.h"
#include "ui/panel_buy_undos.h"

namespace brevant {

void Panel_Skip_Intro::Toggle() {
  if (!infoOpen) {
    showButton = true;
    if (SM::inst) SM::inst->PlaySFX(SFXType::UI_SETTINGS_OPEN);
    infoOpen = true;
    if (GM::inst) GM::inst->SaveGame(true, true);  // the focus gain's save
  } else {
    if (SM::inst) SM::inst->PlaySFX(SFXType::UI_SETTINGS_CLOSE);
    infoOpen = false;
  }
  if (LM::inst) LM::inst->DisableBottomButtons(infoOpen);
}

void Panel_Skip_Intro::OnClicked_Go() {
  // The break is requested first and the panel then closes either way, without waiting here for a
  // result.
  if (Panel_BuyUndos::inst) Panel_BuyUndos::inst->OnClicked_WatchAd_Skip();
  OnClicked_Close();
}

void Panel_Skip_Intro::OnClicked_Close() {
  // Without this test, a close arriving when the panel is already shut would open it.
  if (infoOpen) Toggle();
}

}  // namespace brevant
