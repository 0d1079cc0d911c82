// The N developer key.
#include "flow/developer_keys.h"

#include "flow/lm.h"
#include "platform/input/input_state.h"

namespace brevant {

void DeveloperKeys::Update() {
  LM* lm = LM::inst;
  if (!lm) return;
  if (GameInput().GetKeyDown(KeyCode::N)) lm->NextHole();  // refused unless a solved hole's sequence has ended
}

}  // namespace brevant
