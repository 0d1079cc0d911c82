// The hole-complete screen's stand-in Next button: a tap on the board.
#include "ui/ui_next_hole.h"

#include "flow/lm.h"
#include "platform/input/input_state.h"

namespace brevant {

void UINextHole::Update() {
  if (!isOpen || !GameInput().pointer().up || !LM::inst) return;
  isOpen = false;
  LM::inst->NextHole();
}

}  // namespace brevant
