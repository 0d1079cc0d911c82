// What the HUD, the tutorial, the notices and the level flow do when the board tells them.
#include "flow/board_listeners.h"

#include "flow/lm.h"
#include "persistence/gm.h"
#include "platform/input/input_state.h"
#include "platform/math/color.h"
#include "platform/prefs/preferences.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "presentation/play_sound.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_no_shapes_left.h"
#include "ui/panels/panel_score_pickup.h"
#include "ui/panels/panel_tutorial.h"

namespace brevant {

namespace {

// How often a passing note of play is shown to a player, counted across runs in the data folder's
// preferences: a few times teaches, more would nag.
bool NoteStillDue(LM& lm, const char* key, int times) {
  Preferences& prefs = lm.gm ? lm.gm->Prefs() : Preferences::Default();
  const int shown = prefs.GetInt(key, 0);
  if (shown >= times) return false;
  prefs.SetInt(key, shown + 1);
  prefs.Save();
  return true;
}

// Every prompt and tip of the hole is taken down: it ended, and none may stand over its
// hole-complete screen or the next hole.
void TakeDownEveryPrompt() {
  if (Panel_Tutorial::inst) Panel_Tutorial::inst->HideAll();
  if (UIScore* hud = UIScore::inst) {
    hud->hintTipDue = false;
    if (hud->hintTutorialShown) hud->ToggleHintTutorial(false);
    if (hud->undoTutorialShown) hud->ToggleUndoTutorial(false);
    if (hud->resetTutorialShown) hud->ToggleResetTutorial(false);
  }
}

}  // namespace

void ListenToBoard(LM& lm) {
  BoardEvents& e = lm.events;
  e.holeWon = [&lm] {
    TakeDownEveryPrompt();
    lm.WinLevel();
  };
  e.shapePlaced = [] {
    if (Panel_Tutorial::inst) Panel_Tutorial::inst->PromptsFollowedByADrop();
    // The hint tip asks whether the player is stuck: a drop says they are playing on.
    if (UIScore* hud = UIScore::inst) {
      if (hud->hintTutorialShown) hud->ToggleHintTutorial(false);
      hud->NoteProgress();
    }
  };
  e.shapeRolled = [] {
    if (Panel_Tutorial::inst) Panel_Tutorial::inst->PromptsFollowedByARoll();
    if (UIScore::inst) UIScore::inst->NoteProgress();
  };
  e.rollFellShort = [&lm] {
    // The first few short swipes of a player who swipes are told why nothing rolled.
    if (GameInput().lastDevice() != InputDevice::Pointer || !lm.currentShape ||
        !Panel_Tutorial::inst || !NoteStillDue(lm, "swipeFurtherNotes", 3))
      return;
    Panel_Tutorial::inst->ShowSwipeFurther(&lm.currentShape->transform());
  };
  e.noShapeLeft = [&lm] {
    if (UIScore::inst) UIScore::inst->NoteLooksStuck();
    Panel_NoShapesLeft* notice = Panel_NoShapesLeft::inst;
    if (!notice) return;
    // The notice's two ways on are the HUD's: one move back, or the hole's reset.
    notice->onUndo = [&lm] { lm.Undo(0.25f, true); };
    notice->onReset = [&lm] { lm.StartRoutine(lm.UndoAllShapesInPlay()); };
    notice->Open();
  };
  e.standingOnEnd = [&lm](Transform* endTile) {
    // The tile jumps under the shape, and the first times a note says what it wants.
    if (!endTile) return;
    GameObject& tile = endTile->gameObject();
    if (!Tween::IsTweening(tile)) {
      const Vector3 rest = endTile->localScale();
      Tween::Scale(tile, rest * 1.35f, 0.12f).OnComplete([&tile, rest] {
        Tween::Scale(tile, rest, 0.35f).SetEase(Ease::OutBounce);
      });
    }
    PlaySound(SFXType::PIECE_ERROR);
    if (Panel_Tutorial::inst && NoteStillDue(lm, "endNeedsAFaceNotes", 2))
      Panel_Tutorial::inst->ShowEndNeedsAFace(endTile);
  };
  e.undoCountChanged = [] {
    if (UIScore::inst) UIScore::inst->RefreshUndoCounter();
  };
  e.undoTaken = [] {
    if (UIScore::inst) {
      UIScore::inst->FlashUndoText();
      UIScore::inst->NoteLooksStuck();
    }
  };
  e.undoPopUp = [](Vector3 at) {
    if (Panel_ScorePickup::inst)
      Panel_ScorePickup::inst->DeployScorePickup(at + Vector3{0, 1, 0}, "-1", Color::White(), 2.5f,
                                                 1, 18);
  };
  e.undoTip = [](bool show) {
    if (UIScore::inst) UIScore::inst->ToggleUndoTutorial(show);
  };
  e.nextDropPrompt = [](Transform* tile) {
    if (Panel_Tutorial::inst) Panel_Tutorial::inst->ShowTutoral_Hole2_End(true, tile);
  };
  e.nextDropPromptDone = [] {
    if (Panel_Tutorial::inst && Panel_Tutorial::inst->hole2EndShown)
      Panel_Tutorial::inst->ShowTutoral_Hole2_End(false, nullptr);
  };
  e.slotHint = [&lm](int slot, int number) { lm.SetSlotHints(slot, number); };
}

}  // namespace brevant
