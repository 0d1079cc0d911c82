// The themes panel's question of whether every theme is in.
#include "ui/flow_panels.h"

#include "flow/lm.h"
#include "presentation/color_palette.h"
#include "puzzle/hole.h"

namespace brevant {

bool Panel_Themes::CheckAllUnlocked() const {
  const ColorPalette* p = ColorPalette::inst;
  const LM* lm = LM::inst;
  if (!p || p->themeHoleUnlocks.empty() || !lm || !lm->currentHole) return false;
  return lm->currentHole->hole >= p->themeHoleUnlocks.back();
}

}  // namespace brevant
