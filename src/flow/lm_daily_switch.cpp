// Switching between the campaign and the daily hole: both stay built side by side, and a switch
// changes only the current hole, its palette and replayed moves, the camera and the screens.
#include <algorithm>
#include <string>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "presentation/play_sound.h"
#include "puzzle/cm.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_alert_box.h"
#include "ui/screens/flow_panels.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/panel_daily_intro.h"
#include "ui/screens/ui_daily_hole.h"
#include "ui/screens/ui_next_hole.h"
#include "ui/widgets/ui_container.h"

namespace brevant {
namespace {

// Every screen that holds the focus steps down: the switch leaves the player on the board.
void CloseAllScreens() {
  if (UINextHole::inst) UINextHole::inst->Close();
  if (Panel_Daily_Complete::inst) Panel_Daily_Complete::inst->Close();
  if (Panel_Daily_Intro::inst) Panel_Daily_Intro::inst->Close();
  if (Panel_Settings::inst && Panel_Settings::inst->settingsOpen)
    Panel_Settings::inst->OnClickedSettings();
}

SystemTime Now(const LM& m) { return m.gm ? m.gm->GetNowTime() : std::chrono::system_clock::now(); }

// However a switch ends (its last step, or the level manager stopping it) the next may start.
struct EndOfSwitch {
  LM* lm;
  ~EndOfSwitch() {
    if (LM::inst == lm) lm->isSwitching = false;
  }
};

}  // namespace

bool LMDaily::CanSwitchNow() const {
  const LM& m = lm();
  return !m.isSwitching && !m.rebuildingLevel && !m.clearingPuzzle && !m.isSkipping &&
         !m.winInProcess && m.saveData && m.state != GameState::Logo &&
         m.state != GameState::Prepare;
}

void LMDaily::SwitchToDaily() {
  LM& m = lm();
  if (m.currentGameType == GameType::Daily || !CanSwitchNow()) {
    Log::Warning("LM::SwitchToDaily - refused: already in the daily, or the level is busy");
    return;
  }
  m.StartRoutine(SetDaily_Now());
}

void LMDaily::SwitchToCampaign() {
  LM& m = lm();
  if (m.currentGameType == GameType::Campaign || !CanSwitchNow()) {
    Log::Warning("LM::SwitchToCampaign - refused: already in the campaign, or the level is busy");
    return;
  }
  m.StartRoutine(SetCampaign_Now());
}

Routine LMDaily::SetDaily_Now() {
  LM& m = lm();
  SaveData& save = *m.saveData;
  m.isSwitching = true;
  EndOfSwitch switchEnd{&m};
  CM* cm = CM::inst;
  Camera* camera = cm ? cm->_camera : nullptr;
  cachedCamOrth = camera ? camera->orthographicSize : -1;
  PlaySound(SFXType::SWITCH_DAILY);
  if (Panel_Leaderboard::inst) Panel_Leaderboard::inst->Close();
  if (m.currentGameType == GameType::Campaign) {
    if (m.currentHole) m.cachedCurrentHoleNumber = m.currentHole->hole;
    if (cm && cm->camMove) cachedCamRig = cm->camMove->position();
  }
  m.DisableBottomButtons(true);
  const int streak = save.GetCurrentDailyStreak(Now(m));
  Log::Info("Current daily streak: " + std::to_string(streak));
  m.numberUnfoldsThisLevel = 0;
  m.FullScreenFade(true);
  co_await Wait(0.5);
  if (UIScore::inst) {
    UIScore::inst->TurnOffForSwitch();
    // The daily has no hint button, so the campaign's tip about it goes too.
    if (UIScore::inst->hintTutorialShown) UIScore::inst->ToggleHintTutorial(false);
  }

  // On a loaded game only the per-frame check builds the daily, and it rests while a panel is
  // open (the settings panel this switch was pressed in): the switch starts the build itself.
  const SystemTime now = Now(m);
  if (!dailyBuildInProcess && DailyIsOutOfDate(now)) m.StartRoutine(GenerateNewDaily(now));
  while (dailyBuildInProcess || (m.currentDaily && !m.currentDaily->ready)) co_await NextFrame();
  Hole* daily = m.currentDaily;
  if (!daily) {
    Log::Error("LM::SetDaily_Now - no daily hole could be built; the player stays in the campaign");
    m.FullScreenFade(false);
    m.DisableBottomButtons(false);
    co_return;
  }

  m.state = GameState::Playing;
  CloseAllScreens();
  m.currentGameType = GameType::Daily;
  m.currentHole = daily;
  save.viewedDaily = true;
  if (UIScore::inst) UIScore::inst->SetIcon();
  if (cm) cm->FrameHoleNow(*daily);
  m.idealCamTarget = m.levelCenter = CM::AimPoint(
      daily->startPosition->position(), daily->endPosition->position(), daily->hintBounds.center);
  if (m.gm)
    m.gm->LogAnalytics("Switch_Daily", {{"Campaign Hole", m.cachedCurrentHoleNumber},
                                        {"Daily Hole", daily->hole},
                                        {"Daily Streak", streak}});
  m.ClearPallette();

  if (save.dailyComplete) {
    // Solved already: the finished board, with nothing to play and the day's result over it.
    co_await Wait(1);
    m.ClearPallette();
    m.ShowPalette(false);
    daily->ToggleStartEnd(false);
    m.FullScreenFade(false);
    if (Panel_Daily_Complete::inst && !Panel_Daily_Complete::inst->infoOpen)
      Panel_Daily_Complete::inst->Toggle(false);
  } else {
    m.SetPallette(daily->palletteUsed);
    daily->ToggleStartEnd(true);
    m.moveCount = 0;
    m.moves.clear();
    std::map<int, MoveHistory> history = m.SavedMovesToReplay();
    m.SetGrid(0.5f);
    co_await m.UnfoldHistory(std::move(history), 1);
    daily->ToggleHintPieces(false);
  }

  if (Panel_Settings::inst)
    Panel_Settings::inst->SetCampaignButtonState(CampaignButtonVisualState::Daily, false);
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  if (save.firstDaily) {
    save.firstDaily = false;
    if (Panel_Daily_Intro::inst) Panel_Daily_Intro::inst->Toggle();
  } else {
    m.DisableBottomButtons(false);
  }
}

Routine LMDaily::SetCampaign_Now() {
  LM& m = lm();
  SaveData& save = *m.saveData;
  m.isSwitching = true;
  EndOfSwitch switchEnd{&m};
  PlaySound(SFXType::SWITCH_CAMPAIGN);
  m.DisableBottomButtons(true);
  if (UIScore::inst) {
    UIScore::inst->FadeOut_Undo();
    UIScore::inst->FadeOut_Skip();
  }
  if (Panel_Daily_Complete::inst && Panel_Daily_Complete::inst->infoOpen)
    Panel_Daily_Complete::inst->Close();
  if (UIDailyHole::inst) UIDailyHole::inst->Show(false);
  m.state = GameState::Playing;
  m.numberUnfoldsThisLevel = 0;
  m.FullScreenFade(true);
  co_await Wait(0.5);

  CM* cm = CM::inst;
  if (UIScore::inst) UIScore::inst->TurnOffForSwitch();
  CloseAllScreens();
  m.currentGameType = GameType::Campaign;
  Hole* hole = m.FindCampaignHole(save.hole);
  if (!hole) {
    Log::Error("LM::SetCampaign_Now - campaign hole " + std::to_string(save.hole) +
               " is not built");
    m.FullScreenFade(false);
    m.DisableBottomButtons(false);
    co_return;
  }
  m.currentHole = hole;
  if (UIScore::inst) UIScore::inst->SetIcon();
  if (m.gm)
    m.gm->LogAnalytics("Switch_Campaign",
                       {{"Campaign Hole", m.cachedCurrentHoleNumber},
                        {"Daily Hole", m.currentDaily ? m.currentDaily->hole : 0}});
  if (UIScore::inst) UIScore::inst->UpdateScore(false);
  // The camera comes back to the view the player left: the same spot and the same zoom.
  if (cm) {
    if (cm->camMove)
      cm->camMove->SetPosition(cachedCamRig ? *cachedCamRig
                                            : CM::AimPoint(hole->startPosition->position(),
                                                           hole->endPosition->position(),
                                                           hole->hintBounds.center));
    if (cm->_camera && cachedCamOrth > -1) cm->_camera->orthographicSize = cachedCamOrth;
    cm->cameraChangeSpeed = 0;
    cm->SetHoleShift(hole->hole);
  }
  m.idealCamTarget = m.levelCenter = CM::AimPoint(
      hole->startPosition->position(), hole->endPosition->position(), hole->hintBounds.center);
  m.ClearPallette();
  m.SetPallette(hole->palletteUsed);
  if (save.hintCount > 0) hole->ToggleHintPieces(true);
  m.moveCount = 0;
  m.moves.clear();
  std::map<int, MoveHistory> history = m.SavedMovesToReplay();

  if (hole->complete) {
    // A solved hole shows its finish again: the shapes its moves placed count as used, so the
    // sequence finds the same spare shapes as at the win (it grants nothing a second time).
    for (const auto& [key, move] : history)
      if (move._direction() == ShapeMoveDirection::None && move._shape) move._shape->inPlay = true;
    m.WinLevel();
    m.ShowPalette(false);
    m.DisableBottomButtons(false);
    co_await Wait(1);
    m.FullScreenFade(false);
  } else {
    m.SetGrid(0.5f);
    co_await m.UnfoldHistory(std::move(history), 1);
    m.DisableBottomButtons(false);
  }
  Log::Error("Hint to award? " + std::to_string(save.dailyBonusHintsToAward));
  if (Panel_Settings::inst)
    Panel_Settings::inst->SetCampaignButtonState(CampaignButtonVisualState::Campaign, false);
  if (hole->complete && Panel_Leaderboard::inst) Panel_Leaderboard::inst->Open();
  // Back from a first solved daily: asked once whether reminders are wanted, after the switch.
  // The switch does not wait for the answer: a solved campaign hole opens its hole-complete
  // screen over the question, and a switch waiting on a question nobody sees refuses every
  // later one.
  const bool offered = !m.gm || m.gm->platform.reminders;
  if (offered && save.dailyComplete && !save.notification_asked && !askingAboutReminders) {
    askingAboutReminders = true;
    m.StartRoutine(AskAboutRemindersWhenFree());
  }
}

Routine LMDaily::AskAboutRemindersWhenFree() {
  LM& m = lm();
  struct Done {
    LMDaily* daily;
    ~Done() { daily->askingAboutReminders = false; }
  } done{this};
  auto free = [&m] {
    return m.state == GameState::Playing && !m.isSwitching && !m.winInProcess &&
           !m.rebuildingLevel && !m.generationInProcess && UIContainer::containerStack().empty();
  };
  // Free for a moment is not enough: a finish opens its screen a beat after it starts.
  for (double freeSince = -1;;) {
    if (!free()) freeSince = -1;
    else if (freeSince < 0) freeSince = Time::time();
    else if (Time::time() - freeSince >= 0.5) break;
    co_await NextFrame();
  }
  if (!m.saveData || m.saveData->notification_asked || !Panel_ReminderBox::inst) co_return;
  m.saveData->notification_asked = true;
  GM* gm = m.gm;
  Panel_ReminderBox::inst->OpenReminderBox("NOTIFY_ASK_FIRST_DAILY", [gm](bool yes) {
    if (gm) gm->SetNotifications(yes);
  });
}

}  // namespace brevant
