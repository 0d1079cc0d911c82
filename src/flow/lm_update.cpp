// The level manager's per-frame loop: play time, the unlock banner, the tutorial updates, the
// tap to begin, the possible-move pulse and the board input, and the back key at the top level;
// the board's gestures get the input only while no panel, block or long action holds it.
#include <algorithm>
#include <cmath>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/input/input_state.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/panel_daily_intro.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/screens/ui_pause_menu.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_container.h"

namespace brevant {
namespace {

// The screens Escape quits from: the hole-complete screen and the daily-complete panel.
bool AResultScreenHasFocus() {
  return (UINextHole::inst && UINextHole::inst->isOpen) ||
         (Panel_Daily_Complete::inst && Panel_Daily_Complete::inst->infoOpen);
}

// While a screen or a panel is open (a result, the daily's, the settings, the pause menu, an
// offer, an alert, the key help: anything on the container stack), play input, the markers, the
// tutorial and the daily check rest.
bool AScreenHasFocus() {
  return AResultScreenHasFocus() ||
         (Panel_Daily_Intro::inst && Panel_Daily_Intro::inst->infoOpen) ||
         (Panel_Settings::inst && Panel_Settings::inst->settingsOpen) ||
         !UIContainer::containerStack().empty();
}

// Rises from 0 to `length` and falls back over every 2 × length of t.
float PingPong(double t, double length) {
  const double m = std::fmod(t, 2.0 * length);
  return static_cast<float>(length - std::abs(m - length));
}

// The back key is the top level's only when its press changed nothing else (it closed no panel,
// put no shape back and did not land while the UI held the input) and no panel is open over the
// top level: nothing on the container stack, or only the hole-complete screen on top of it.
bool BackAtTheTopLevel(const InputState& input) {
  const bool unclaimed = HalvorInputModule::inst ? HalvorInputModule::inst->BackReleasedUnclaimed()
                                                 : input.GetKeyUp(KeyCode::Escape);
  const UIContainer* top = UIContainer::currentContainer();
  return unclaimed && (!top || (UINextHole::inst && top == UINextHole::inst));
}

}  // namespace

void LM::OnApplicationPause(bool paused) { inBackground = paused; }

void LM::Update() {
  const InputState& input = GameInput();
  const FrameTime& clock = scene().time();
  const float dt = clock.deltaTime;
  currentUnscaledTime = clock.unscaledTime;

  if (state == GameState::Logo) {
    if (headphones && headphones->alpha < 0.5f) ProcessDots();
    return;
  }
  if (switchingModes) ProcessDots_Switching();
  if (saveData && !inBackground) saveData->secondsPlayed += static_cast<double>(dt);
  Panel_Unlocking* unlocking = Panel_Unlocking::inst;
  // A release of the pointer, or Enter, closes the unlock banner. So does Escape, at once, and
  // the press is the banner's: it does not go on to open the pause menu.
  if (unlocking && unlocking->isShowing() && input.GetKeyUp(KeyCode::Escape)) {
    unlocking->Close(true);
    if (HalvorInputModule::inst) HalvorInputModule::inst->ClaimBackPress();
    else return;
  } else if (unlocking && unlocking->isShowing() &&
             (input.pointer().up || input.GetKeyUp(KeyCode::Return))) {
    unlocking->Close();
  }
  if (state == GameState::Ready) return;
  if (unlocking && unlocking->isShowing()) unlocking->FlashIcon();

  if (AScreenHasFocus()) {
    if (state == GameState::Over && currentHole && currentHole->hole == 1 && !rebuildingLevel &&
        UINextHole::inst)
      UINextHole::inst->FlashPlayImage();
    if (BackAtTheTopLevel(input)) UIPauseMenu::BackAtTopLevel(gm);
    panelOpenLastFrame = true;
    return;
  }
  CheckDaily(clock.frameCount);

  if (state == GameState::Playing && currentHole && !rebuildingLevel) {
    if (BackAtTheTopLevel(input)) {
      UIPauseMenu::BackAtTopLevel(gm);
      return;
    }
    const int n = currentHole->hole;
    if (n >= 1 && n <= 3) {
      TutorialUpdate();
    } else if (n > 5 && saveData && saveData->showResetHint && !isSkipping) {
      TutorialResetUpdate();
    } else if (moveCountTutorialShow >= 0 &&
               static_cast<int>(moves.size()) == moveCountTutorialShow + 3) {
      if (UIScore::inst) UIScore::inst->ToggleResetTutorial(false);
      moveCountTutorialShow = -1;
    }
  }

  if (state == GameState::Prepare) {
    if (tapBegin) {
      if (firstFadeUp) {
        tapBegin->color.a = std::min(0.8f, tapBegin->color.a + dt);
        if (tapBegin->color.a >= 0.8f) firstFadeUp = false;
      } else {
        tapBegin->color.a = std::clamp(PingPong(clock.time, 1) + 0.3f, 0.3f, 0.8f);
      }
    }
    // A tap, or Space or Enter from a keyboard player; not a press meant for a panel on top (the
    // key help's OK or its backdrop, which may have closed it earlier in this frame).
    const bool begin =
        input.pointer().up || input.GetKeyDown(KeyCode::Space) || input.GetKeyDown(KeyCode::Return);
    if (begin && !panelOpenLastFrame) StartRoutine(StartGame());
    panelOpenLastFrame = false;
    return;
  }

  AnimatePossibleMoves(dt);
  UpdateBoardInput(clock.unscaledDeltaTime);
}

void LM::UpdateBoardInput(float unscaledDeltaTime) {
  // A panel on the screen (the key help, the HUD's buttons under keyboard focus) takes the input.
  if (!UIContainer::containerStack().empty()) return;
  if (blockPlayerInput > 0) {
    blockPlayerInput -= unscaledDeltaTime;
    // A gesture begun before the block still ends when the finger lifts; a lost release would
    // leave a shape half rolled or a dragged shape in the air until the next touch.
    if (!(GameInput().pointer().up && (isDragging || draggingShape))) return;
  }
  // A hole being rebuilt (saved moves replayed) or cleared (reset) takes no gestures: one would
  // interleave with the routine's own rolls.
  if (state != GameState::Playing || isSkipping || rebuildingLevel || clearingPuzzle) return;
  // A press on a HUD button is the button's, not a gesture on the board.
  if (PointerBelongsToUi()) return;
  // A shape in the hand with no pointer gesture was picked with the keys, which move it.
  if (draggingShape && !isDragging) return;
  if (!currentShape || showingPieces || draggingShape) DragHandler();
  if (currentShape && !draggingShape && !showingPieces && !currentShape->isMoving) SwipeHandler();
}

}  // namespace brevant
