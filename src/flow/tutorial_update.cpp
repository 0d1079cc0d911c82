// The tutorial's watch over holes 1 to 3 (prompts by the number of moves made on hole 1) and the
// reset hint of later holes.
#include "flow/lm.h"
#include "persistence/save_data.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "platform/ui/canvas_group.h"
#include "puzzle/hole.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/widgets/ui_position.h"

namespace brevant {
namespace {

// Steps the tutorial by polling: a pass at most every 0.1 seconds compares the number of moves on
// the board with the stage last shown and switches the prompts when they differ. TutorialUpdate
// acts on holes 1 to 3 and does nothing on others, while TutorialResetUpdate counts moves without
// looking at the hole number. Both take their turn from nextTutorial, so a pass of one also delays
// the other.
constexpr double kTutorialStep = 0.1;
constexpr float kStageInputBlock = 0.75f;

}  // namespace

// False with no current hole and while the level is being rebuilt, so callers need no null check
// of their own.
bool LMFlow::IsTutorialLevel() const {
  const LM& m = lm();
  return m.currentHole && m.currentHole->hole == 1 && !m.rebuildingLevel;
}

void LMFlow::TutorialUpdate() {
  LM& m = lm();
  if (Time::time() <= nextTutorial) return;
  // Set before the null checks, so a missing hole or panel is tried again a step later, not every
  // frame.
  nextTutorial = Time::time() + kTutorialStep;
  Panel_Tutorial* p = Panel_Tutorial::inst;
  if (!m.currentHole || !p) return;
  Hole& h = *m.currentHole;
  if (h.hole == 2) {
    p->ShowTutoral_Hole1_Start(false, nullptr);
    p->ShowTutoral_Hole1_Next(false, nullptr);
    p->ShowTutoral_Hole1_End(false, nullptr);
    return;
  }
  if (h.hole == 3) {
    p->ShowTutoral_Hole2_Start(false, nullptr);
    p->ShowTutoral_Hole2_End(false, nullptr);
    p->ShowTutoral_Hole1_Start(false, nullptr);
    p->ShowTutoral_Hole1_Next(false, nullptr);
    p->ShowTutoral_Hole1_End(false, nullptr);
    return;
  }
  if (h.hole != 1) return;
  const int moves = static_cast<int>(m.moves.size());
  // tutorialStage holds the stage already shown, so a branch acts on entering its stage and not on
  // each pass. Undoing from two moves to one enters stage 1 again.
  if (moves == 0 && tutorialStage != 0) {
    // Back to no moves (everything undone): the start prompt, faded out at the first move, is
    // taken down so that it shows again.
    if (tutorialStage > 0 && p->startPosition) p->startPosition->gameObject().SetActive(false);
    tutorialStage = 0;
    if (p->root) p->root->SetActive(true);
    p->ShowTutoral_Hole1_Start(true, h.startPosition);
  } else if (moves == 1 && tutorialStage != 1) {
    h.ToggleHintPiecesTutorial(true);
    p->ShowTutoral_Hole1_Next(true, h.startPosition);
    p->ShowTutoral_Hole1_Start(false, nullptr);
    m.blockPlayerInput = kStageInputBlock;
    tutorialStage = 1;
  } else if (moves == 2 && tutorialStage != 2) {
    m.blockPlayerInput = kStageInputBlock;
    tutorialStage = 2;
    p->ShowTutoral_Hole1_End(true, h.endPosition);
    p->ShowTutoral_Hole1_Next(false, nullptr);
  } else if (moves == 3 && !shownUndoTutorial) {
    if (tutorialStage != 3) {
      m.blockPlayerInput = kStageInputBlock;
      tutorialStage = 3;
    }
    shownUndoTutorial = true;
    for (CanvasGroup* g : {p->endCanvasGroup, p->nextCanvasGroup})
      if (g) {
        // A fade still running on the prompt is cancelled first, or it would go on changing the
        // same alpha.
        Tween::Cancel(g->gameObject());
        Tween::Alpha(g->gameObject(), 0, 0.3f);
      }
    if (UIScore::inst) UIScore::inst->ToggleUndoTutorial(true);
  } else if (moves >= 4) {
    if (shownUndoTutorial && !reshownEndTutorial && Panel_Tutorial::MarkerActive(p->endPosition)) {
      p->endPosition->gameObject().SetActive(false);
      reshownEndTutorial = true;
    }
    p->ShowTutoral_Hole1_End_Again(true, h.endPosition);
    if (UIScore::inst) UIScore::inst->ToggleUndoTutorial(false);
  }
}

void LMFlow::TutorialResetUpdate() {
  LM& m = lm();
  if (Time::time() <= nextTutorial) return;
  nextTutorial = Time::time() + kTutorialStep;
  // More than 7 means the hint first comes at the eighth move.
  if (!m.saveData || static_cast<int>(m.moves.size()) <= 7) return;
  m.saveData->showResetHint = false;
  if (UIScore::inst) UIScore::inst->ToggleResetTutorial(true);
  m.moveCountTutorialShow = static_cast<int>(m.moves.size());
}

}  // namespace brevant
