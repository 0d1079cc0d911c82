// The daily-complete panel: opening with the overlay, the streak texts and their layout, and the
// countdown refreshed every second of game time while the panel is open.
#include "ui/screens/panel_daily_complete.h"

#include <chrono>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "persistence/save_data.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/play_sound.h"
#include "ui/screens/daily_countdown.h"
#include "ui/screens/panel_daily_next.h"
#include "ui/screens/ui_daily_hole.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"

namespace brevant {
namespace {

SystemTime Now() { return GM::inst ? GM::inst->GetNowTime() : std::chrono::system_clock::now(); }

std::string Text_(const std::string& key) { return LMLocalization::GetLocalizedStringRaw(key); }

}  // namespace

void Panel_Daily_Complete::OnEnable() {
  UIContainer_Fade::OnEnable();
  LMLocalization::onChangedLanguage.Add(this, [this] { UpdateStreakText(); });
}

void Panel_Daily_Complete::OnDisable() {
  LMLocalization::onChangedLanguage.Remove(this);
  UIContainer_Fade::OnDisable();
}

void Panel_Daily_Complete::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_Daily_Complete::Toggle(bool finished) {
  if (infoOpen) {
    Close();
    return;
  }
  justFinished = finished;
  UpdateStreakText();
  ShowNextDaily();
  nextTick = scene().time().time + 1;
  if (UIDailyHole::inst) UIDailyHole::inst->Show(true);
  FocusOnThis();
  if (LM::inst) LM::inst->DisableBottomButtons(false);
  PlaySound(SFXType::UI_SETTINGS_OPEN);
  infoOpen = true;
}

void Panel_Daily_Complete::Close() {
  if (!infoOpen) return;
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  infoOpen = false;
  if (Panel_Daily_Next::inst && Panel_Daily_Next::inst->infoOpen) Panel_Daily_Next::inst->Toggle();
  if (UIContainer::currentContainer() == this) UIContainer::ForceGoBack();
}

void Panel_Daily_Complete::CancelInput() { Close(); }

void Panel_Daily_Complete::OnClicked_Next() {
  if (Panel_Daily_Next::inst) Panel_Daily_Next::inst->Toggle();
}

void Panel_Daily_Complete::Update() {
  if (!infoOpen || scene().time().time < nextTick) return;
  nextTick = scene().time().time + 1;
  ShowNextDaily();
}

void Panel_Daily_Complete::UpdateStreakText() {
  SaveData* save = LM::inst ? LM::inst->saveData : nullptr;
  const int current = save ? save->GetCurrentDailyStreak(Now()) : 0;
  const int best = save ? save->highestDailyStreak : 0;
  if (completeLabel) {
    // Three congratulations taken in turn day by day; coming back later the panel only says the
    // day is done.
    const std::string congrats =
        "DAILY_CONGRATS_" + std::to_string(1 + (current > 0 ? (current - 1) % 3 : 0));
    completeLabel->text = Text_(justFinished ? congrats : "DAILY_SOLVED_TODAY");
  }
  if (streakLabel) streakLabel->text = Format(Text_("DAILY_STREAK"), current);
  const StreakLine line = ChooseStreakLine(current, best);
  if (beatLabel) {
    const std::vector<std::string> days = {std::to_string(best)};
    beatLabel->text = line == StreakLine::BeatYourBest
                          ? LMLocalization::GetLocalizedFormat("BEAT_YOUR_STREAK", days)
                      : line == StreakLine::Best
                          ? LMLocalization::GetLocalizedFormat("BEST_STREAK", days)
                          : std::string();
  }
  // With a record line the countdown steps down under it and the card grows to hold both.
  const bool tall = line != StreakLine::None;
  if (nextRect) nextRect->anchoredPosition = {0, tall ? -144.0f : -110.0f};
  if (backgroundRect) backgroundRect->sizeDelta.y = tall ? 300.0f : 266.0f;
}

void Panel_Daily_Complete::ShowNextDaily() {
  SaveData* save = LM::inst ? LM::inst->saveData : nullptr;
  const SystemTime now = Now();
  timeString = CountdownText(TimeToNextDaily(now), Text_("READY NOW!"));
  const int tomorrow = (save ? save->GetCurrentDailyStreak(now) : 0) + 1;
  if (nextLabel) nextLabel->text = Format(Text_("DAILY_NEXT"), tomorrow, timeString);
}

}  // namespace brevant
