// The N developer key.
#include "flow/developer_keys.h"

#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "ui/screens/ui_next_hole.h"

namespace brevant {

void DeveloperKeys::Update() {
  LM* lm = LM::inst;
  if (!lm) return;
  if (!GameInput().GetKeyDown(KeyCode::N)) return;
  // The hole-complete screen's Next button when it is up; otherwise refused unless a solved
  // hole's sequence has ended.
  if (UINextHole::inst && UINextHole::inst->isOpen) UINextHole::inst->OnClicked_Next();
  else lm->NextHole();
}

}  // namespace brevant
