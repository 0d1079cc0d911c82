// The sound manager's record of effects and unfold notes.
#include "presentation/sm.h"

#include <algorithm>

#include "flow/lm.h"

namespace brevant {

SM* SM::inst = nullptr;

void SM::Awake() { inst = this; }
void SM::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void SM::PlaySFX(SFXType t, bool /*resetPitch*/) { playedEffects.push_back(t); }

void SM::PlayUfold(int /*level*/) {
  int level = LM::inst ? std::clamp(LM::inst->numberUnfoldsThisLevel, 0, 12) : 0;
  playedUnfolds.push_back({level, 1.0f});
}

void SM::PlayUfold_UndoSoft() {
  int level = LM::inst ? std::clamp(LM::inst->numberUnfoldsThisLevel, 0, 12) : 0;
  playedUnfolds.push_back({level, 0.3f});
}

int SM::CountPlayed(SFXType t) const {
  return static_cast<int>(std::count(playedEffects.begin(), playedEffects.end(), t));
}

}  // namespace brevant
