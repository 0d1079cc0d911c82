// The introduction's stand-in run, and the themes panel's question of whether every theme is in.
#include "ui/flow_panels.h"

#include "flow/lm.h"
#include "persistence/gm.h"
#include "presentation/color_palette.h"
#include "puzzle/hole.h"

namespace brevant {

void Panel_Intro::Begin() {
  isOpen = true;
  ++begins;
  StartRoutine(Run());
}

Routine Panel_Intro::Run() {
  co_await NextFrame();
  if (GM::inst) GM::inst->saveData.showIntro = false;
  isOpen = false;
}

bool Panel_Themes::CheckAllUnlocked() const {
  const ColorPalette* p = ColorPalette::inst;
  const LM* lm = LM::inst;
  if (!p || p->themeHoleUnlocks.empty() || !lm || !lm->currentHole) return false;
  return lm->currentHole->hole >= p->themeHoleUnlocks.back();
}

}  // namespace brevant
