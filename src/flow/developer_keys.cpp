// The U and N developer keys.
#include "flow/developer_keys.h"

#include "flow/lm.h"
#include "platform/input/input_state.h"
#include "platform/scene/scene.h"

namespace brevant {

void DeveloperKeys::Update() {
  LM* lm = LM::inst;
  if (!lm) return;
  const InputState& in = GameInput();
  // Not in the middle of a gesture: its drop spots or its roll would no longer match the board.
  bool gesture = lm->isDragging || lm->draggingShape;
  if (gesture) resetFired_ = true;  // a U held through the gesture does nothing when let go
  if (in.GetKeyDown(KeyCode::U) && !gesture) {
    lm->undoPressTimer = 0;
    resetFired_ = false;
  }
  if (in.GetKey(KeyCode::U) && !resetFired_) {
    // The key stands in for the undo button: held long enough, its press resets the hole.
    lm->undoPressTimer += scene().time().unscaledDeltaTime;
    if (lm->undoPressTimer >= kResetHold) {
      resetFired_ = true;
      lm->Undo();
    }
  }
  if (in.GetKeyUp(KeyCode::U) && !resetFired_) {
    lm->undoPressTimer = 0;
    lm->Undo();
  }
  if (in.GetKeyDown(KeyCode::N)) lm->NextHole();  // refused unless a solved hole's sequence has ended
}

}  // namespace brevant
