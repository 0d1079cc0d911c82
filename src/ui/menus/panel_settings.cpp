// The settings menu's behaviour: opening and closing, its pages, its entries and their texts.
#include "ui/menus/panel_settings.h"

#include <algorithm>
#include <cmath>

#include "flow/lm.h"
#include "persistence/gm.h"
#include "platform/application.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/play_sound.h"
#include "puzzle/hole.h"
#include "ui/menus/panel_leaderboard.h"
#include "ui/menus/panel_themes.h"
#include "ui/panels/panel_unlocking.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/menu_parts.h"
#include "ui/widgets/slide_ui.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

SaveData* Save() { return GM::inst ? &GM::inst->saveData : nullptr; }

void SaveNow() {
  if (GM::inst) GM::inst->SaveGame(true, false);
}

int Percent(float v) { return static_cast<int>(std::lround(v * 100)); }

}  // namespace

void Panel_Settings::Awake() { inst = this; }

void Panel_Settings::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_Settings::OnEnable() {
  UIContainer_Fade::OnEnable();
  LMLocalization::onChangedLanguage.Add(this, [this] { RefreshTexts(); });
}

void Panel_Settings::OnDisable() {
  LMLocalization::onChangedLanguage.Remove(this);
  UIContainer_Fade::OnDisable();
}

void Panel_Settings::Show(bool show) {
  rowShown = show;
  if (!steppedAside_) menu::SlideRow(buttonRoot, show, buttonRootShown, buttonRootHidden);
}

void Panel_Settings::Update() {
  const UIContainer* top = UIContainer::currentContainer();
  const bool aside = top && top->coversScreen;
  if (aside == steppedAside_) return;
  steppedAside_ = aside;
  menu::SlideRow(buttonRoot, !aside && rowShown, buttonRootShown, buttonRootHidden);
}

void Panel_Settings::ShowSettingsButton(bool state) {
  menu::FadeButton(settingButtonnCanvasGroup, state);
  if (settingsButtonKey) settingsButtonKey->SetDisabled(!state);
  // The mode buttons come with the daily, which opens past hole 6.
  const bool offerModes = state && LM::inst && LM::inst->CanShowDaily();
  ApplyCampaignButtonState(offerModes ? currentCampaignButtonState
                                      : CampaignButtonVisualState::None);
  // The first time the daily is offered, the banner says what the new button is for. A record
  // that has been in daily play already (kept before the banner existed) needs no announcement.
  SaveData* s = Save();
  if (offerModes && switchToDaily && s && !s->unlockedDaily) {
    s->unlockedDaily = true;
    if (s->firstDaily && Panel_Unlocking::inst) Panel_Unlocking::inst->ShowUnlockDaily();
    SaveNow();
  }
}

void Panel_Settings::SetCampaignButtonState(CampaignButtonVisualState state, bool ignore) {
  if (!ignore) currentCampaignButtonState = state;
  ApplyCampaignButtonState(state);
}

void Panel_Settings::ApplyCampaignButtonState(CampaignButtonVisualState state) {
  // A mode button with nothing behind it is never offered.
  FadeModeButton(button_Campaign, canvas_Campaign,
                 state == CampaignButtonVisualState::Daily && switchToCampaign);
  FadeModeButton(button_Daily, canvas_Daily,
                 state == CampaignButtonVisualState::Campaign && switchToDaily);
}

void Panel_Settings::FadeModeButton(UIKey* key, CanvasGroup* group, bool shown) {
  menu::FadeButton(group, shown);
  if (key) key->SetDisabled(!shown);
}

void Panel_Settings::OnClickedSettings() {
  if (!settingsOpen) {
    FocusOnThis();
    settingsOpen = true;
    RefreshTexts();
    if (Panel_Themes::inst) Panel_Themes::inst->ShowThemesButton(false);
    menu::SwapIcons(settingsButtonVisuals, true);
    PlaySound(SFXType::UI_SETTINGS_OPEN);
    ApplyCampaignButtonState(CampaignButtonVisualState::None);
  } else {
    if (SlideUI::current && SlideUI::current != mainSettings) CloseCurrentSlider();
    blockFade = false;
    menu::SwapIcons(settingsButtonVisuals, false);
    PlaySound(SFXType::UI_SETTINGS_CLOSE);
    settingsOpen = false;
    if (Panel_Themes::inst && LM::inst && LM::inst->CanShowPalette())
      Panel_Themes::inst->ShowThemesButton(true);
    ApplyCampaignButtonState(currentCampaignButtonState);
    if (UIContainer::currentContainer() == this) UIContainer::ForceGoBack();
  }
  Panel_Leaderboard::HideWhileMenuOpen(settingsOpen);
}

void Panel_Settings::CancelInput() {
  if (!SlideUI::current || SlideUI::current == mainSettings) {
    // The press that closes the menu does not also quit the game.
    GMLifecycle::blockQuitUntil = static_cast<float>(Time::unscaledTime()) + 0.5f;
    OnClickedSettings();
    return;
  }
  CloseCurrentSlider();
}

void Panel_Settings::CloseCurrentSlider() {
  SlideUI* open = SlideUI::current;
  if (!open || open == mainSettings) return;
  open->Slide(false);
  if (mainSettings) mainSettings->Slide(true);
}

void Panel_Settings::OpenPage(SlideUI* page) {
  if (!page || SlideUI::current == page) return;
  if (mainSettings) mainSettings->Slide(false);
  page->Slide(true);
}

void Panel_Settings::ProcessDirection(MoveDirection md) {
  Slider* slider = currentKey == musicKey ? musicSlider
                   : currentKey == sfxKey ? sfxSlider
                                          : nullptr;
  if (slider && (md == MoveDirection::Left || md == MoveDirection::Right)) {
    const float step = md == MoveDirection::Right ? slider->stepSize() : -slider->stepSize();
    slider->SetValue(slider->value() + step);
    return;
  }
  UIContainer::ProcessDirection(md);
}

void Panel_Settings::OnGainedFocus() {
  if (const SaveData* s = Save()) {
    if (musicSlider) musicSlider->SetValue(std::clamp(s->musicVol, 0.0f, 1.0f), false);
    if (sfxSlider) sfxSlider->SetValue(std::clamp(s->sfxVol, 0.0f, 1.0f), false);
  }
  UpdateMusicLabels();
}

void Panel_Settings::UpdateMusicLabels() {
  const SaveData* s = Save();
  if (!s) return;
  if (musicText)
    musicText->text = s->musicVol > 0 ? Format(LMLocalization::GetLocalizedStringRaw("SOUND_MUSIC"),
                                               Percent(s->musicVol))
                                      : LMLocalization::GetLocalizedStringRaw("MUSIC_OFF");
  if (sfxText)
    sfxText->text = s->sfxVol > 0 ? Format(LMLocalization::GetLocalizedStringRaw("SOUND_EFFECTS"),
                                           Percent(s->sfxVol))
                                  : LMLocalization::GetLocalizedStringRaw("EFFECTS_OFF");
}

bool Panel_Settings::SetRemindersHeading() {
  const SaveData* s = Save();
  const bool on = s && s->notification_asked && s->notification_accepted && s->opt_notifications;
  if (reminderHeadingLabel)
    reminderHeadingLabel->text =
        LMLocalization::GetLocalizedStringRaw(on ? "NOTIFY_ON" : "NOTIFY_OFF");
  return on;
}

void Panel_Settings::SetBatteryHeading() {
  const SaveData* s = Save();
  if (batteryHeadingLabel)
    batteryHeadingLabel->text = LMLocalization::GetLocalizedStringRaw(
        s && s->opt_converveBattery ? "BATTERY_ON" : "BATTERY_OFF");
}

void Panel_Settings::SetMotionHeading() {
  if (motionHeadingLabel)
    motionHeadingLabel->text = LMLocalization::GetLocalizedStringRaw(
        Application::reducedMotion ? "MOTION_REDUCED" : "MOTION_FULL");
}

void Panel_Settings::OnClicked_Motion() {
  if (GM::inst) GM::inst->SetReducedMotion(!Application::reducedMotion);
  else Application::reducedMotion = !Application::reducedMotion;
  SetMotionHeading();
}

void Panel_Settings::UpdateGooglePlayButton() {
  const bool signedIn = GM::inst && GM::inst->IsSignedIn();
  if (googlePlay_options) googlePlay_options->SetActive(signedIn);
  PopulateGooglePlay();
}

void Panel_Settings::PopulateGooglePlay() {
  const bool signedIn = GM::inst && GM::inst->IsSignedIn();
  if (googlePlay_currentStateText)
    googlePlay_currentStateText->text =
        LMLocalization::GetLocalizedStringRaw(signedIn ? "SIGNED_IN" : "SIGNED_OUT");
  if (googlePlay_buttonText)
    googlePlay_buttonText->text =
        LMLocalization::GetLocalizedStringRaw(signedIn ? "SIGN_OUT" : "SIGN_IN");
}

void Panel_Settings::RefreshTexts() {
  UpdateMusicLabels();
  SetRemindersHeading();
  SetBatteryHeading();
  SetMotionHeading();
  UpdateGooglePlayButton();
}

void Panel_Settings::OnSliderChanged_Music(float value) {
  SaveData* s = Save();
  if (!s) return;
  s->musicVol = std::clamp(value, 0.0f, 1.0f);  // the music follows the record's volume each frame
  UpdateMusicLabels();
  SaveNow();
}

void Panel_Settings::OnSliderChanged_SFX(float value) {
  SaveData* s = Save();
  if (!s) return;
  s->sfxVol = std::clamp(value, 0.0f, 1.0f);  // every effect from now on plays at it
  UpdateMusicLabels();
  SaveNow();
}

void Panel_Settings::OnClicked_Language(LanguageCode language) {
  if (LM::inst) {
    LM::inst->SwitchLanguage(language);
    LM::inst->SaveGame(false, false);
  }
  CloseCurrentSlider();
}

void Panel_Settings::OnClicked_Reminders_Yes() {
  if (SaveData* s = Save())
    s->notification_asked = s->opt_notifications = s->notification_accepted = true;
  SetRemindersHeading();
  SaveNow();
  CloseCurrentSlider();
}

void Panel_Settings::OnClicked_Reminders_No() {
  if (GM::inst && GM::inst->hooks.cancelNotifications) GM::inst->hooks.cancelNotifications();
  if (SaveData* s = Save()) {
    s->notification_asked = true;
    s->opt_notifications = s->notification_accepted = false;
  }
  SetRemindersHeading();
  SaveNow();
  CloseCurrentSlider();
}

void Panel_Settings::OnClicked_Battery_Yes() { SetBattery(true); }
void Panel_Settings::OnClicked_Battery_No() { SetBattery(false); }

void Panel_Settings::SetBattery(bool on) {
  if (SaveData* s = Save()) s->opt_converveBattery = on;
  SetBatteryHeading();
  if (GM::inst) GM::inst->SetQuality();
  SaveNow();
  CloseCurrentSlider();
}

void Panel_Settings::OnClicked_GoogleSignInOut() {
  if (GM::inst) GM::inst->ToggleGooglePlayGames();
  UpdateGooglePlayButton();
  CloseCurrentSlider();
}

void Panel_Settings::OnClickedAchievements() {
  if (GM::inst) GM::inst->TryOpenGoogleAchievements();
}

void Panel_Settings::OnClickedLeaderboards() {
  if (GM::inst) GM::inst->TryOpenGoogleLeaderboards(GMLeaderboards::GooglePlayLeaderboardType::All);
}

void Panel_Settings::OnClicked_Support() {
  if (GM::inst) GM::inst->EmailNewSupportTicket();
}

void Panel_Settings::OnClicked_StorePage() {
  if (GM::inst && !GM::inst->platform.settings.storePage.empty())
    GM::inst->OpenURL(GM::inst->platform.settings.storePage);
}

// The question is a page of this menu, not a box over it, so the menu needs no fade block.
void Panel_Settings::OnClicked_ResetGame() { OpenPage(resetPage); }

void Panel_Settings::Reset_Confirm(bool state) {
  if (!state) {
    CloseCurrentSlider();
    return;
  }
  if (GM::inst) GM::inst->ResetAllGameData();
}

}  // namespace brevant
