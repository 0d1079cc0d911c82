// The theme picker's behaviour: its button, opening and closing, the theme buttons' looks and the
// choice of a theme.
#include "ui/menus/panel_themes.h"

#include <optional>

#include "persistence/gm.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/color_palette.h"
#include "presentation/play_sound.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "ui/menus/panel_leaderboard.h"
#include "ui/menus/panel_settings.h"
#include "ui/text/lm_localization.h"
#include "ui/text/text_format.h"
#include "ui/widgets/menu_parts.h"
#include "ui/widgets/ui_key.h"

namespace brevant {
namespace {

const Color kEmptySwatch = Color::White().WithAlpha(0.2f);

// The hole at which theme `id` unlocks; nothing for an id the unlock list does not reach.
std::optional<int> UnlockHole(int id) {
  const ColorPalette* p = ColorPalette::inst;
  if (!p || id < 0 || id >= static_cast<int>(p->themeHoleUnlocks.size())) return std::nullopt;
  return p->themeHoleUnlocks[static_cast<size_t>(id)];
}

// The theme's palette, or null when no palette was loaded for it.
const Palette* PaletteOf(int id) {
  const ColorPalette* p = ColorPalette::inst;
  if (!p || id < 0 || id >= p->ThemeCount()) return nullptr;
  return &p->palettes[static_cast<size_t>(id)];
}

}  // namespace

int CurrentThemeHole() {
  if (Board::inst && Board::inst->currentHole) return Board::inst->currentHole->hole;
  return GM::inst ? GM::inst->saveData.hole : 0;
}

bool Panel_Themes::IsUnlocked(int id) {
  if (id == 0) return PaletteOf(0) != nullptr;
  const std::optional<int> unlock = UnlockHole(id);
  return unlock && PaletteOf(id) && CurrentThemeHole() >= *unlock;
}

void UIThemeButton::Populate(int index, bool& firstHole) {
  if (lockIcon) lockIcon->SetActive(false);
  if (labelHole) labelHole->gameObject().SetActive(false);
  const Palette* palette = PaletteOf(index);
  unlocked_ = Panel_Themes::IsUnlocked(index);
  const std::optional<int> unlock = UnlockHole(index);
  if (unlocked_) {
    swatch->color = palette->colSwatch;
    swatch->texture = spriteSwatchFull;
    if (outline) outline->SetActive(true);
    if (key) key->SetDisabled(false);
    return;
  }
  if (key) key->SetDisabled(true);
  if (lockIcon) lockIcon->SetActive(true);
  if (index > 0 && unlock && firstHole) {
    // The next theme to unlock: its colour and the hole that opens it.
    firstHole = false;
    if (labelHole) {
      labelHole->gameObject().SetActive(true);
      labelHole->text = Format(LMLocalization::GetLocalizedStringRaw("THEME_AT_HOLE"), *unlock);
    }
    swatch->color = palette ? palette->colSwatch : kEmptySwatch;
    swatch->texture = spriteSwatchFull;
    if (outline) outline->SetActive(true);
    return;
  }
  swatch->color = kEmptySwatch;
  swatch->texture = spriteSwatchEmpty;
  if (outline) outline->SetActive(false);
}

void Panel_Themes::Awake() { inst = this; }

void Panel_Themes::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_Themes::OnEnable() {
  UIContainer_Fade::OnEnable();
  // The hole labels speak the current language.
  LMLocalization::onChangedLanguage.Add(this, [this] { SetColours(); });
}

void Panel_Themes::OnDisable() {
  LMLocalization::onChangedLanguage.Remove(this);
  UIContainer_Fade::OnDisable();
}

void Panel_Themes::Show(bool show) {
  rowShown = show;
  menu::SlideRow(buttonRoot, show, buttonRootShown, buttonRootHidden);
}

void Panel_Themes::ShowThemesButton(bool state) {
  menu::FadeButton(themeButtonnCanvasGroup, state);
  if (themeButtonKey) themeButtonKey->SetDisabled(!state);
}

void Panel_Themes::SetColours() {
  if (currentPaletteSwatch) currentPaletteSwatch->color = ColorPalette::Current().colSwatch;
  firstHole = true;
  for (size_t i = 0; i < themeButtons.size(); ++i)
    if (themeButtons[i]) themeButtons[i]->Populate(static_cast<int>(i), firstHole);
}

void Panel_Themes::OnClickedThemes() {
  if (!themesOpen) {
    SetColours();
    FocusOnThis();
    if (Panel_Settings::inst) Panel_Settings::inst->ShowSettingsButton(false);
    PlaySound(SFXType::UI_SETTINGS_OPEN);
    themesOpen = true;
    menu::SwapIcons(themeButtonVisuals, true);
  } else {
    if (Panel_Settings::inst) Panel_Settings::inst->ShowSettingsButton(true);
    blockFade = false;
    PlaySound(SFXType::UI_SETTINGS_CLOSE);
    themesOpen = false;
    menu::SwapIcons(themeButtonVisuals, false);
    if (UIContainer::currentContainer() == this) UIContainer::ForceGoBack();
  }
  Panel_Leaderboard::HideWhileMenuOpen(themesOpen);
}

void Panel_Themes::SetTheme(int id) {
  // A locked theme's button is disabled; a call from anywhere else is refused the same way.
  if (!IsUnlocked(id) || !ColorPalette::inst) return;
  PlaySound(SFXType::THEME_SWITCH, true);
  ColorPalette::inst->SetTheme(id);
  if (currentPaletteSwatch) currentPaletteSwatch->color = ColorPalette::Current().colSwatch;
  if (themesOpen) OnClickedThemes();
  if (GM* gm = GM::inst) {
    const Board* board = Board::inst;
    const bool daily = board && board->currentGameType == GameType::Daily;
    AnalyticsData data;
    SetAnalyticsValue(data, "Theme", id);
    SetAnalyticsValue(data, "Where", std::string(daily ? "Daily" : "Campaign"));
    // The daily's number in either mode: the daily is built beside the campaign.
    SetAnalyticsValue(data, "Daily Hole",
                      board && board->currentDaily ? board->currentDaily->hole : 0);
    SetAnalyticsValue(data, "Campaign Hole", gm->saveData.hole);
    gm->LogAnalytics("Switched_Theme", data);
    gm->SaveGame(true, false);
  }
}

void Panel_Themes::CancelInput() {
  // The close below steps back itself: the base cancel's own step back would take a second
  // container with it.
  onCancel.Invoke();
  GMLifecycle::blockQuitUntil = static_cast<float>(Time::unscaledTime()) + 0.5f;
  if (themesOpen) OnClickedThemes();
}

bool Panel_Themes::CheckAllUnlocked() const {
  const ColorPalette* p = ColorPalette::inst;
  const Board* board = Board::inst;
  if (!p || p->themeHoleUnlocks.empty() || !board || !board->currentHole) return false;
  return board->currentHole->hole >= p->themeHoleUnlocks.back();
}

}  // namespace brevant
