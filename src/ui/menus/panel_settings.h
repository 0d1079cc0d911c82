// The settings: a gear button on the play screen's bottom row that opens a menu of volumes,
// language, reminders, battery saving, the game-services account, credits, links and the full
// reset, with sub-pages that slide in over the main one. The daily / campaign switch button sits
// beside the gear while the level flow gives it something to call.
#pragma once

#include <array>
#include <functional>

#include "ui/text/language_code.h"
#include "ui/widgets/ui_container_fade.h"

namespace brevant {

class CanvasGroup;
class GameObject;
class RectTransform;
class SlideUI;
class Slider;
class Text;
class UIKey;

// Which mode button the bottom row offers.
enum class CampaignButtonVisualState : int { Campaign = 0, Daily = 1, None = 2 };

class Panel_Settings : public ComponentOf<Panel_Settings, UIContainer_Fade> {
 public:
  static inline Panel_Settings* inst = nullptr;
  // The twelve languages of the language page, in its order.
  static constexpr std::array<LanguageCode, 12> kLanguages = {
      LanguageCode::EN, LanguageCode::FR, LanguageCode::DE,    LanguageCode::IT,
      LanguageCode::ES, LanguageCode::PT, LanguageCode::ZH_TW, LanguageCode::ZH_CN,
      LanguageCode::JA, LanguageCode::KO, LanguageCode::RU,    LanguageCode::AR};

  bool settingsOpen = false;
  // Whether the bottom row is slid in (the level flow's Show).
  bool rowShown = true;

  // Pages: the main menu and the sub-pages that slide over it.
  SlideUI* mainSettings = nullptr;
  SlideUI* languagePage = nullptr;
  SlideUI* creditsPage = nullptr;
  SlideUI* resetPage = nullptr;

  // The gear: its group, its key, and its two looks ([0] closed, [1] open).
  CanvasGroup* settingButtonnCanvasGroup = nullptr;
  UIKey* settingsButtonKey = nullptr;
  std::array<CanvasGroup*, 2> settingsButtonVisuals{};
  RectTransform* buttonRoot = nullptr;  // the bottom row
  Vector2 buttonRootShown, buttonRootHidden;

  // The mode button: what it offers, and the calls behind it (set by the daily mode; while the
  // one a state needs is unset, the button stays hidden).
  CampaignButtonVisualState currentCampaignButtonState = CampaignButtonVisualState::Campaign;
  UIKey* button_Campaign = nullptr;
  CanvasGroup* canvas_Campaign = nullptr;
  UIKey* button_Daily = nullptr;
  CanvasGroup* canvas_Daily = nullptr;
  std::function<void()> switchToCampaign, switchToDaily;

  Slider* musicSlider = nullptr;
  Slider* sfxSlider = nullptr;
  UIKey* musicKey = nullptr;
  UIKey* sfxKey = nullptr;
  Text* musicText = nullptr;
  Text* sfxText = nullptr;
  Text* reminderHeadingLabel = nullptr;
  Text* batteryHeadingLabel = nullptr;
  Text* motionHeadingLabel = nullptr;
  Text* googlePlay_currentStateText = nullptr;
  Text* googlePlay_buttonText = nullptr;
  GameObject* googlePlay_options = nullptr;  // shown while signed in

  // The bottom row slides in (true) or out.
  void Show(bool show);
  // The row steps out of the way while a panel that covers the screen has focus, and comes back
  // (when the level flow has it shown) once that panel goes.
  void Update() override;
  void ShowSettingsButton(bool state);
  void SetCampaignButtonState(CampaignButtonVisualState state, bool ignore);
  // The gear: opens the menu, or closes it.
  void OnClickedSettings();
  // The back key: a sub-page goes back to the main page; the main page closes the menu.
  void CancelInput() override;
  void CloseCurrentSlider();
  // Left and right move a selected volume slider a tenth; up and down move between entries.
  void ProcessDirection(MoveDirection md) override;
  void OnGainedFocus() override;

  void UpdateMusicLabels();
  bool SetRemindersHeading();
  void SetBatteryHeading();
  // "MOTION_REDUCED" or "MOTION_FULL", as the preferences keep it.
  void SetMotionHeading();
  void UpdateGooglePlayButton();
  void PopulateGooglePlay();
  // Every label the menu fills itself (the rest follow the language on their own).
  void RefreshTexts();

  // Menu entries.
  void OnSliderChanged_Music(float value);
  void OnSliderChanged_SFX(float value);
  void OnClicked_Language(LanguageCode language);
  void OnClicked_Reminders_Yes();
  void OnClicked_Reminders_No();
  void OnClicked_Battery_Yes();
  void OnClicked_Battery_No();
  // Turns reduced motion on or off (no camera glide, shorter tweens).
  void OnClicked_Motion();
  void OnClicked_GoogleSignInOut();
  void OnClickedAchievements();
  void OnClickedLeaderboards();
  void OnClicked_Support();
  void OnClicked_StorePage();
  void OnClicked_ResetGame();
  // The reset's answer: yes wipes the save; no leaves everything as it is.
  void Reset_Confirm(bool state);
  // Opens a sub-page over the main one.
  void OpenPage(SlideUI* page);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool steppedAside_ = false;
  void ApplyCampaignButtonState(CampaignButtonVisualState state);
  void FadeModeButton(UIKey* key, CanvasGroup* group, bool shown);
  void SetBattery(bool on);
};

}  // namespace brevant
