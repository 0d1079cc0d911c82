// The layout of the menus: where every button, page and row sits, and what each one calls.
#include "ui/menus/menus_layout.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "persistence/gm.h"
#include "platform/localization/localization_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "presentation/color_palette.h"
#include "presentation/palette.h"
#include "ui/hud/ui_score.h"
#include "ui/menus/panel_leaderboard.h"
#include "ui/menus/panel_settings.h"
#include "ui/menus/panel_themes.h"
#include "ui/text/language_code.h"
#include "ui/widgets/drawn_icons.h"
#include "ui/widgets/menu_colours.h"
#include "ui/widgets/menu_parts.h"
#include "ui/widgets/screen_shape_layout.h"
#include "ui/widgets/slide_ui.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_key_look_modules.h"

namespace brevant {
namespace {

using menu::Box;
using menu::Fill;
using menu::Localized;
using menu::MakeRow;
using menu::Row;
using menu::TextIn;

constexpr float kCardWidth = 480, kRowWidth = 440, kHalfWidth = 214,  // two to a row, 12 apart
    kRowHeight = 52, kStep = 60;
constexpr float kButtonSize = kBottomRowHeight;
const Vector2 kTop{0.5f, 1};
// In the row's holder: shown at its left end, hidden out to the left.
const Vector2 kRowShown{16, 0}, kRowHidden{-480, 0};
// The row's canvas draws over the HUD (10) and the board's labels (15) but under the screens,
// the cards and the panels (20 and up), which it would otherwise cover.
constexpr int kRowSortingOrder = 18;

constexpr float kRowAlpha = 0.92f, kWarningAlpha = 0.85f;
Color RowColour(const Palette& t) { return t.colUIBack_Corners.WithAlpha(kRowAlpha); }

// A row that follows theme changes in the theme's `colour`.
void Themed(MenuColours& colours, const Row& r, Color Palette::*colour, float alpha) {
  colours.Set(r.back, colour, alpha, r.object->GetComponent<UIKeyModule_ChangeColour>());
}

// A full-screen layer: a dim backdrop that takes the pointer (its `backdrop` button; each panel
// closes on its click) and a card in the middle, both under a group the container fades.
struct Card {
  GameObject* root;
  CanvasGroup* group;
  GameObject* card;
  Button* backdrop;
};
Card MakeCard(GameObject& canvas, const std::string& name, Vector2 size, const Palette& theme,
              MenuColours& colours) {
  Card c;
  c.root = Fill(canvas, name + "Root");
  c.group = c.root->AddComponent<CanvasGroup>();
  c.group->alpha = 0;
  GameObject* dim = Fill(*c.root, name + "Dim");
  dim->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
  c.backdrop = dim->AddComponent<Button>();
  c.card = Box(*c.root, name + "Card", {0.5f, 0.5f}, {0, 0}, size);
  colours.Set(menu::RoundedBack(*c.card, size, 28, theme.colUIBack_Settings.WithAlpha(0.97f)),
              &Palette::colUIBack_Settings, 0.97f);
  c.card->AddComponent<RectMask2D>();  // pages slide in from beyond its edges
  return c;
}

Text* Title(GameObject& parent, const std::string& name, const char* key) {
  GameObject* o = Box(parent, name, kTop, {0, -18}, {kRowWidth, 50});
  Text* t = TextIn(*o, 32, TextAnchor::MiddleCenter);
  t->wrap = false;
  Localized(*o, t, key);
  return t;
}

// A page of a card: it slides across the card, away to `outX` when closed.
SlideUI* MakePage(GameObject& card, const std::string& name, float outX, bool open) {
  GameObject* o = Fill(card, name);
  auto* page = o->AddComponent<SlideUI>();
  page->slider = o->GetComponent<RectTransform>();
  page->canvasGroup = o->AddComponent<CanvasGroup>();
  page->slideIn = {0, 0};
  page->slideOut = {outX, 0};
  page->slider->anchoredPosition = open ? page->slideIn : page->slideOut;
  page->canvasGroup->alpha = open ? 1.0f : 0.0f;
  return page;
}

Row KeyRow(GameObject& page, const std::string& name, UIContainer& panel, float x, float y,
           float width, const Palette& theme, MenuColours& colours, const char* key,
           int fontSize = 24) {
  Row r = MakeRow(page, name, panel, kTop, {x, y}, {width, kRowHeight}, RowColour(theme), fontSize);
  Themed(colours, r, &Palette::colUIBack_Corners, kRowAlpha);
  if (key) Localized(r.label->gameObject(), r.label, key);
  return r;
}

// A labelled volume slider whose track is a key: left and right move it, a press or drag sets it.
Slider* VolumeSlider(GameObject& page, const std::string& name, Panel_Settings& panel, float y,
                     const Palette& theme, MenuColours& colours, Text** label, UIKey** key) {
  GameObject* labelBox = Box(page, name + "Text", kTop, {0, y}, {kRowWidth, 30});
  *label = TextIn(*labelBox, 22, TextAnchor::MiddleCenter);
  (*label)->wrap = false;
  GameObject* track = Box(page, name, kTop, {0, y - 34}, {kRowWidth - 40, 36});
  Image* back = menu::RoundedBack(*track, {kRowWidth - 40, 36}, 18, RowColour(theme));
  auto* slider = track->AddComponent<Slider>();
  slider->targetGraphic = back;
  GameObject* fillArea = Fill(*track, name + "FillArea", 6);
  GameObject* fill = Fill(*fillArea, name + "Fill");
  colours.Set(fill->AddComponent<Image>(), &Palette::colPlacement, 0.95f);
  fill->GetComponent<Image>()->color = theme.colPlacement.WithAlpha(0.95f);
  fill->GetComponent<Image>()->raycastTarget = false;
  slider->fillRect = fill->GetComponent<RectTransform>();
  GameObject* handleArea = Fill(*track, name + "HandleArea", 6);
  GameObject* handle = Box(*handleArea, name + "Handle", {0, 0.5f}, {0, 0}, {30, 30});
  handle->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  auto* knob = handle->AddComponent<Image>();
  knob->texture = RingTexture(60, 0, 1);
  knob->raycastTarget = false;
  slider->handleRect = handle->GetComponent<RectTransform>();
  *key = track->AddComponent<UIKey>();
  (*key)->container = &panel;
  auto* look = track->AddComponent<UIKeyModule_ChangeColour>();
  look->key = *key;
  look->targetImage = back;
  look->standardColour = back->color;
  look->highlightedColor = Lerp(back->color, Color::White(), 0.4f);
  look->disabledColor = back->color;
  (*key)->modules.push_back(look);
  colours.Set(back, &Palette::colUIBack_Corners, kRowAlpha, look);
  return slider;
}

// A round button of the bottom row: a back, an icon for closed and a cross for open.
struct RoundButton {
  GameObject* object;
  CanvasGroup* group;
  UIKey* key;
  std::array<CanvasGroup*, 2> visuals;
  Image* icon;
};
RoundButton MakeRoundButton(GameObject& row, const std::string& name, UIContainer& hud, float x,
                            const Texture2DRef& icon, const Palette& theme, MenuColours& colours) {
  RoundButton b{};
  b.object = Box(row, name, {0, 0}, {x, 0}, {kButtonSize, kButtonSize});
  b.group = b.object->AddComponent<CanvasGroup>();
  b.group->alpha = 0;
  b.group->interactable = b.group->blocksRaycasts = false;
  Image* back =
      menu::RoundedBack(*b.object, {kButtonSize * 2, kButtonSize * 2}, 36, RowColour(theme));
  b.key = b.object->AddComponent<UIKey>();
  b.key->container = &hud;
  auto* look = b.object->AddComponent<UIKeyModule_ChangeColour>();
  look->key = b.key;
  look->targetImage = back;
  look->standardColour = back->color;
  look->highlightedColor = Lerp(back->color, Color::White(), 0.45f);
  look->disabledColor = back->color;
  b.key->modules.push_back(look);
  colours.Set(back, &Palette::colUIBack_Corners, kRowAlpha, look);
  GameObject* closed = Fill(*b.object, name + "Icon", 14);
  b.visuals[0] = closed->AddComponent<CanvasGroup>();
  b.icon = closed->AddComponent<Image>();
  b.icon->texture = icon;
  b.icon->raycastTarget = false;
  GameObject* open = Fill(*b.object, name + "Close", 10);
  b.visuals[1] = open->AddComponent<CanvasGroup>();
  b.visuals[1]->alpha = 0;
  Text* cross = TextIn(*open, 36, TextAnchor::MiddleCenter);
  cross->text = "\u2715";
  b.key->SetDisabled(true);
  return b;
}

void BuildSettingsPages(Panel_Settings& panel, GameObject& card, GM& gm, const Palette& theme,
                        MenuColours& colours) {
  const float left = -(kRowWidth - kHalfWidth) / 2, right = -left;
  // The main page.
  SlideUI* main = MakePage(card, "SettingsMain", -kCardWidth - 40, true);
  panel.mainSettings = main;
  GameObject& page = main->gameObject();
  Title(page, "SettingsTitle", "SETTINGS");
  panel.musicSlider = VolumeSlider(page, "MusicSlider", panel, -76, theme, colours,
                                   &panel.musicText, &panel.musicKey);
  panel.sfxSlider = VolumeSlider(page, "EffectsSlider", panel, -152, theme, colours, &panel.sfxText,
                                 &panel.sfxKey);
  panel.musicSlider->onValueChanged.Add([&panel](float v) { panel.OnSliderChanged_Music(v); });
  panel.sfxSlider->onValueChanged.Add([&panel](float v) { panel.OnSliderChanged_SFX(v); });
  float y = -236;
  Row language = KeyRow(page, "LanguageRow", panel, 0, y, kRowWidth, theme, colours, "LANGUAGE");
  Row reminders =
      KeyRow(page, "RemindersRow", panel, 0, y -= kStep, kRowWidth, theme, colours, nullptr);
  panel.reminderHeadingLabel = reminders.label;
  reminders.key->onSubmit.Add([&panel] {
    if (panel.SetRemindersHeading()) panel.OnClicked_Reminders_No();
    else panel.OnClicked_Reminders_Yes();
  });
  Row battery =
      KeyRow(page, "BatteryRow", panel, 0, y -= kStep, kRowWidth, theme, colours, nullptr);
  panel.batteryHeadingLabel = battery.label;
  Row motion = KeyRow(page, "MotionRow", panel, 0, y -= kStep, kRowWidth, theme, colours, nullptr);
  panel.motionHeadingLabel = motion.label;
  motion.key->onSubmit.Add([&panel] { panel.OnClicked_Motion(); });
  battery.key->onSubmit.Add([&panel, &gm] {
    if (gm.saveData.opt_converveBattery) panel.OnClicked_Battery_No();
    else panel.OnClicked_Battery_Yes();
  });
  GameObject* state = Box(page, "AccountState", kTop, {0, y -= kStep}, {kRowWidth, 26});
  panel.googlePlay_currentStateText = TextIn(*state, 18, TextAnchor::MiddleCenter);
  panel.googlePlay_currentStateText->color = Color::White().WithAlpha(0.8f);
  panel.googlePlay_currentStateText->wrap = false;
  Row signIn = KeyRow(page, "SignInRow", panel, 0, y -= 28, kRowWidth, theme, colours, nullptr);
  panel.googlePlay_buttonText = signIn.label;
  signIn.key->onSubmit.Add([&panel] { panel.OnClicked_GoogleSignInOut(); });
  // Achievements and leaderboards, shown while signed in.
  GameObject* options = Box(page, "AccountOptions", kTop, {0, y -= kStep}, {kRowWidth, kRowHeight});
  panel.googlePlay_options = options;
  Row achievements = KeyRow(*options, "AchievementsRow", panel, left, 0, kHalfWidth, theme, colours,
                            "ACHIEVEMENTS", 19);
  achievements.key->onSubmit.Add([&panel] { panel.OnClickedAchievements(); });
  Row boards = KeyRow(*options, "LeaderboardsRow", panel, right, 0, kHalfWidth, theme, colours,
                      "LEADERBOARDS", 19);
  boards.key->onSubmit.Add([&panel] { panel.OnClickedLeaderboards(); });
  // The support mail and the store page only where the installation names them: a row that
  // opens nothing is not shown. One of them alone takes the whole line; with neither, no line.
  const bool mail = !gm.platform.settings.supportEmail.empty();
  const bool shop = !gm.platform.settings.storePage.empty();
  if (mail || shop) y -= kStep;
  UIKey* supportKey = nullptr;
  UIKey* storeKey = nullptr;
  if (mail) {
    Row support = KeyRow(page, "SupportRow", panel, shop ? left : 0, y,
                         shop ? kHalfWidth : kRowWidth, theme, colours, "SUPPORT_MAIL", 17);
    support.key->onSubmit.Add([&panel] { panel.OnClicked_Support(); });
    supportKey = support.key;
  }
  if (shop) {
    Row store = KeyRow(page, "StoreRow", panel, mail ? right : 0, y, mail ? kHalfWidth : kRowWidth,
                       theme, colours, "STORE_PAGE", 17);
    store.key->onSubmit.Add([&panel] { panel.OnClicked_StorePage(); });
    storeKey = store.key;
  }
  Row credits =
      KeyRow(page, "CreditsRow", panel, 0, y -= kStep, kRowWidth, theme, colours, "CREDITS");
  Row reset =
      KeyRow(page, "ResetRow", panel, 0, y -= kStep, kRowWidth, theme, colours, "RESET_GAME");
  menu::SetRowColour(reset, theme.colError.WithAlpha(kWarningAlpha));
  Themed(colours, reset, &Palette::colError, kWarningAlpha);
  reset.key->onSubmit.Add([&panel] { panel.OnClicked_ResetGame(); });
  Row close = KeyRow(page, "CloseRow", panel, 0, y -= kStep + 8, kRowWidth, theme, colours, "BACK");
  close.key->onSubmit.Add([&panel] { panel.OnClickedSettings(); });
  menu::ChainVertically({panel.musicKey, panel.sfxKey, language.key, reminders.key, battery.key,
                         motion.key, signIn.key, achievements.key,
                         supportKey ? supportKey : storeKey, credits.key, reset.key, close.key});
  achievements.key->selectOnRight = boards.key;
  boards.key->selectOnLeft = achievements.key;
  boards.key->selectOnUp = signIn.key;
  boards.key->selectOnDown = storeKey ? storeKey : supportKey ? supportKey : credits.key;
  if (supportKey && storeKey) {
    supportKey->selectOnRight = storeKey;
    storeKey->selectOnLeft = supportKey;
    storeKey->selectOnUp = boards.key;
    storeKey->selectOnDown = credits.key;
  }
  // Signed out, the account options are hidden and the chain steps over them.
  if (supportKey) supportKey->selectOnUp = achievements.key;
  else if (storeKey) storeKey->selectOnUp = achievements.key;
  main->defaultKey = panel.musicKey;
  panel.defaultKey = panel.musicKey;

  // The language page: each language named in its own words.
  SlideUI* languages = MakePage(card, "LanguagePage", kCardWidth + 40, false);
  panel.languagePage = languages;
  Title(languages->gameObject(), "LanguageTitle", "LANGUAGE");
  std::vector<UIKey*> languageKeys;
  const LocalizationStore& tables = LocalizationStore::Instance();
  for (size_t i = 0; i < Panel_Settings::kLanguages.size(); ++i) {
    const LanguageCode code = Panel_Settings::kLanguages[i];
    const std::string codeName = LanguageName(code);
    Row r = KeyRow(languages->gameObject(), "Language" + codeName, panel, i % 2 == 0 ? left : right,
                   -86 - static_cast<float>(i / 2) * kStep, kHalfWidth, theme, colours, nullptr);
    const auto* table = tables.Table(codeName);
    const auto name = table ? table->find("LANGUAGE_NAME") : decltype(table->end()){};
    r.label->text = table && name != table->end() ? name->second : codeName;
    r.key->onSubmit.Add([&panel, code] { panel.OnClicked_Language(code); });
    languageKeys.push_back(r.key);
  }
  Row languageBack = KeyRow(languages->gameObject(), "LanguageBack", panel, 0, -86 - 6 * kStep - 8,
                            kRowWidth, theme, colours, "BACK");
  languageBack.key->onSubmit.Add([&panel] { panel.CloseCurrentSlider(); });
  for (size_t i = 0; i < languageKeys.size(); ++i) {
    UIKey* k = languageKeys[i];
    if (i % 2 == 0) k->selectOnRight = languageKeys[i + 1];
    else k->selectOnLeft = languageKeys[i - 1];
    if (i >= 2) k->selectOnUp = languageKeys[i - 2];
    k->selectOnDown = i + 2 < languageKeys.size() ? languageKeys[i + 2] : languageBack.key;
  }
  languageBack.key->selectOnUp = languageKeys.back();
  languages->defaultKey = languageKeys.front();
  language.key->onSubmit.Add([&panel] { panel.OpenPage(panel.languagePage); });

  // Credits.
  SlideUI* creditsPage = MakePage(card, "CreditsPage", kCardWidth + 40, false);
  panel.creditsPage = creditsPage;
  Title(creditsPage->gameObject(), "CreditsTitle", "CREDITS");
  GameObject* creditsText =
      Box(creditsPage->gameObject(), "CreditsText", kTop, {0, -90}, {kRowWidth, 320});
  Text* ct = TextIn(*creditsText, 22, TextAnchor::UpperCenter);
  ct->lineSpacing = 1.3f;
  Localized(*creditsText, ct, "CREDITS_TEXT");
  Row creditsBack = KeyRow(creditsPage->gameObject(), "CreditsBack", panel, 0, -430, kRowWidth,
                           theme, colours, "BACK");
  creditsBack.key->onSubmit.Add([&panel] { panel.CloseCurrentSlider(); });
  creditsPage->defaultKey = creditsBack.key;
  credits.key->onSubmit.Add([&panel] { panel.OpenPage(panel.creditsPage); });

  // The reset's question.
  SlideUI* resetPage = MakePage(card, "ResetPage", kCardWidth + 40, false);
  panel.resetPage = resetPage;
  Title(resetPage->gameObject(), "ResetTitle", "RESET_GAME");
  GameObject* ask = Box(resetPage->gameObject(), "ResetAsk", kTop, {0, -90}, {kRowWidth, 200});
  Text* at = TextIn(*ask, 24, TextAnchor::MiddleCenter);
  at->lineSpacing = 1.2f;
  Localized(*ask, at, "RESET_ASK");
  Row yes =
      KeyRow(resetPage->gameObject(), "ResetYes", panel, 0, -310, kRowWidth, theme, colours, "YES");
  menu::SetRowColour(yes, theme.colError.WithAlpha(kWarningAlpha));
  Themed(colours, yes, &Palette::colError, kWarningAlpha);
  yes.key->onSubmit.Add([&panel] { panel.Reset_Confirm(true); });
  Row no = KeyRow(resetPage->gameObject(), "ResetNo", panel, 0, -310 - kStep, kRowWidth, theme,
                  colours, "NO");
  no.key->onSubmit.Add([&panel] { panel.Reset_Confirm(false); });
  menu::ChainVertically({yes.key, no.key});
  resetPage->defaultKey = no.key;  // the safe answer is the one a stray Enter gives

  for (SlideUI* p : {languages, creditsPage, resetPage}) p->gameObject().SetActive(false);
}

Panel_Settings* BuildSettings(GameObject& canvas, GameObject& row, GM& gm, UIScore& hud,
                              const Palette& theme, MenuColours& colours) {
  Card c = MakeCard(canvas, "Settings", {kCardWidth, 860}, theme, colours);
  GameObject* holder = Fill(canvas, "Panel_Settings");
  c.root->transform().SetParent(&holder->transform(), false);
  auto* panel = holder->AddComponent<Panel_Settings>();
  panel->root = c.root;
  panel->_canvasGroup = c.group;
  panel->slideTime = 0.3f;
  c.backdrop->onClick.Add([panel] {
    if (panel->settingsOpen && UIContainer::currentContainer() == panel) panel->OnClickedSettings();
  });
  BuildSettingsPages(*panel, *c.card, gm, theme, colours);

  RoundButton gear =
      MakeRoundButton(row, "SettingsButton", hud, 0, GearTexture(96), theme, colours);
  panel->settingButtonnCanvasGroup = gear.group;
  panel->settingsButtonKey = gear.key;
  panel->settingsButtonVisuals = gear.visuals;
  gear.key->onSubmit.Add([panel] { panel->OnClickedSettings(); });
  // The mode button: hidden until the level flow gives it a switch to call. It is a button the
  // size of the gear, with the HUD's own mark of the mode it leads to (the sun of the daily, the
  // flag of the campaign): a wide labelled one stood over the board and took the presses of
  // gestures meant for the shapes there.
  auto modeButton = [&](const char* name, const char* glyph, float x) {
    Row r =
        MakeRow(row, name, hud, {0, 0}, {x, 0}, {kButtonSize, kButtonSize}, RowColour(theme), 34);
    Themed(colours, r, &Palette::colUIBack_Corners, kRowAlpha);
    r.label->text = glyph;
    auto* g = r.object->AddComponent<CanvasGroup>();
    g->alpha = 0;
    g->interactable = g->blocksRaycasts = false;
    r.key->SetDisabled(true);
    return std::pair{r.key, g};
  };
  std::tie(panel->button_Daily, panel->canvas_Daily) =
      modeButton("DailyButton", "\u2600", 2 * (kButtonSize + 12));
  std::tie(panel->button_Campaign, panel->canvas_Campaign) =
      modeButton("CampaignButton", "\u2691", 2 * (kButtonSize + 12));
  panel->button_Daily->onSubmit.Add([panel] {
    if (panel->switchToDaily) panel->switchToDaily();
  });
  panel->button_Campaign->onSubmit.Add([panel] {
    if (panel->switchToCampaign) panel->switchToCampaign();
  });
  gm.hooks.refreshSignInButton = [] {
    if (Panel_Settings::inst) Panel_Settings::inst->UpdateGooglePlayButton();
  };
  c.root->SetActive(false);
  return panel;
}

Panel_Themes* BuildThemes(GameObject& canvas, GameObject& row, UIScore& hud, const Palette& theme,
                          MenuColours& colours) {
  const int count =
      10;  // buttons for the shipped themes; one without a theme shows locked and empty
  const float height = 100 + 5 * 88 + 20;
  Card c = MakeCard(canvas, "Themes", {kCardWidth, height}, theme, colours);
  GameObject* holder = Fill(canvas, "Panel_Themes");
  c.root->transform().SetParent(&holder->transform(), false);
  auto* panel = holder->AddComponent<Panel_Themes>();
  panel->root = c.root;
  panel->_canvasGroup = c.group;
  panel->slideTime = 0.3f;
  c.backdrop->onClick.Add([panel] {
    if (panel->themesOpen && UIContainer::currentContainer() == panel) panel->OnClickedThemes();
  });
  Title(*c.card, "ThemesTitle", "THEMES");
  const Texture2DRef disc = RingTexture(112, 0, 1), ring = RingTexture(112, 0.72f, 1),
                     lock = PadlockTexture(64);
  const float left = -(kRowWidth - kHalfWidth) / 2;
  for (int i = 0; i < count; ++i) {
    Row r = MakeRow(*c.card, "Theme" + std::to_string(i), *panel, kTop,
                    {i % 2 == 0 ? left : -left, -86 - static_cast<float>(i / 2) * 88},
                    {kHalfWidth, 76}, RowColour(theme));
    Themed(colours, r, &Palette::colUIBack_Corners, kRowAlpha);
    auto* b = r.object->AddComponent<UIThemeButton>();
    b->key = r.key;
    GameObject* swatch = Box(*r.object, "Swatch", {0, 0.5f}, {12, 0}, {56, 56});
    b->swatch = swatch->AddComponent<Image>();
    b->swatch->raycastTarget = false;
    b->spriteSwatchFull = disc;
    b->spriteSwatchEmpty = ring;
    GameObject* outline = Box(*r.object, "Outline", {0, 0.5f}, {8, 0}, {64, 64});
    auto* o = outline->AddComponent<Image>();
    o->texture = RingTexture(128, 0.86f, 1);
    o->raycastTarget = false;
    b->outline = outline;
    GameObject* lockIcon = Box(*r.object, "Lock", {0, 0.5f}, {26, 0}, {28, 28});
    auto* l = lockIcon->AddComponent<Image>();
    l->texture = lock;
    l->raycastTarget = false;
    b->lockIcon = lockIcon;
    b->labelHole = r.label;
    r.label->gameObject().GetComponent<RectTransform>()->Stretch();
    r.label->gameObject().GetComponent<RectTransform>()->anchorMin = {0.36f, 0};
    r.key->onSubmit.Add([panel, i] { panel->SetTheme(i); });
    panel->themeButtons.push_back(b);
  }
  for (int i = 0; i < count; ++i) {
    UIKey* k = panel->themeButtons[static_cast<size_t>(i)]->key;
    auto at = [&](int j) { return panel->themeButtons[static_cast<size_t>(j)]->key; };
    if (i % 2 == 0) k->selectOnRight = at(i + 1);
    else k->selectOnLeft = at(i - 1);
    if (i >= 2) k->selectOnUp = at(i - 2);
    if (i + 2 < count) k->selectOnDown = at(i + 2);
  }
  panel->defaultKey = panel->themeButtons.front()->key;

  RoundButton button =
      MakeRoundButton(row, "ThemesButton", hud, kButtonSize + 12, disc, theme, colours);
  button.icon->color = theme.colSwatch;
  colours.Set(button.icon, &Palette::colSwatch, -1);
  panel->currentPaletteSwatch = button.icon;
  panel->themeButtonnCanvasGroup = button.group;
  panel->themeButtonKey = button.key;
  panel->themeButtonVisuals = button.visuals;
  button.key->onSubmit.Add([panel] { panel->OnClickedThemes(); });
  c.root->SetActive(false);
  return panel;
}

Panel_Leaderboard* BuildLeaderboard(GameObject& canvas, const Palette& theme,
                                    MenuColours& colours) {
  // Built at its widest; the hole-complete screen gives it its place and size on the screen, and
  // every part but the row's fixed columns stretches across it.
  constexpr float kWidth = 440, kViewHeight = 8 * 52;
  GameObject* holder = Fill(canvas, "Panel_Leaderboard");
  auto* panel = holder->AddComponent<Panel_Leaderboard>();
  GameObject* root =
      Box(*holder, "LeaderboardRoot", {0.5f, 0}, {0, 300}, {kWidth, kViewHeight + 56});
  panel->root = root;
  panel->canvas = root->AddComponent<CanvasGroup>();
  panel->canvas->blocksRaycasts = true;
  auto acrossFromTop = [](GameObject* o, float top, float height) {
    auto* r = o->GetComponent<RectTransform>();
    r->anchorMin = {0, 1};
    r->anchorMax = {1, 1};
    r->pivot = {0.5f, 1};
    r->anchoredPosition = {0, -top};
    r->sizeDelta = {0, height};
  };
  GameObject* title = Box(*root, "LeaderboardTitle", kTop, {0, 0}, {kWidth, 44});
  acrossFromTop(title, 0, 44);
  colours.Set(menu::RoundedBack(*title, {kWidth, 44}, 18, theme.colUIBack_Corners.WithAlpha(0.8f)),
              &Palette::colUIBack_Corners, 0.8f);
  Text* tt = TextIn(*title, 24, TextAnchor::MiddleCenter);
  tt->wrap = false;
  Localized(*title, tt, "FRIENDS");
  // The rows scroll in the rest of the panel below the title.
  GameObject* view = Fill(*root, "LeaderboardView");
  auto* viewRect = view->GetComponent<RectTransform>();
  viewRect->pivot = {0.5f, 1};
  viewRect->anchoredPosition = {0, -52};
  viewRect->sizeDelta = {0, -52};
  view->AddComponent<RectMask2D>();
  view->AddComponent<Image>()->color =
      Color::Clear();  // the scroll view takes drags over its whole area
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Box(*view, "LeaderboardRows", kTop, {0, 0}, {kWidth, kViewHeight});
  acrossFromTop(content, 0, kViewHeight);
  scroll->content = content->GetComponent<RectTransform>();
  scroll->viewport = viewRect;
  panel->scoresRoot = scroll->content;
  auto rowColours = [panel](const Palette& t) {
    panel->colOn = t.colUIBack_Settings.WithAlpha(0.85f);
    panel->colOff = t.colUIBack_Corners.WithAlpha(0.85f);
    for (UILeaderboardScore* r : panel->scores) {
      r->colOn = panel->colOn;
      r->colOff = panel->colOff;
      r->Recolour();
    }
  };
  rowColours(theme);
  colours.alsoOnChange.push_back(rowColours);

  // The first row, the template of the rest.
  GameObject* row = Box(*content, "LeaderboardRow", kTop, {0, 0}, {kWidth - 20, 48});
  acrossFromTop(row, 0, 48);
  row->GetComponent<RectTransform>()->sizeDelta.x = -20;
  auto* score = row->AddComponent<UILeaderboardScore>();
  score->_tansform = row->GetComponent<RectTransform>();
  score->canvas = row->AddComponent<CanvasGroup>();
  score->back = menu::RoundedBack(*row, {kWidth - 20, 48}, 16, panel->colOn);
  score->back->raycastTarget = false;
  GameObject* rank = Box(*row, "Rank", {0, 0.5f}, {8, 0}, {44, 40});
  score->rank = TextIn(*rank, 22, TextAnchor::MiddleCenter);
  GameObject* avatar = Box(*row, "Avatar", {0, 0.5f}, {56, 0}, {40, 40});
  score->avatar = avatar->AddComponent<Image>();
  score->avatar->raycastTarget = false;
  score->avatar->preserveAspect = true;
  score->placeholder = PersonTexture(80);
  GameObject* name = Box(*row, "Name", {0, 0.5f}, {106, 0}, {kWidth - 20 - 106 - 100, 40});
  // Between the picture and the score, however wide the row.
  auto* nameRect = name->GetComponent<RectTransform>();
  nameRect->anchorMax = {1, 0.5f};
  nameRect->sizeDelta.x = -(106 + 100);
  score->name = TextIn(*name, 22, TextAnchor::MiddleLeft);
  score->name->wrap = false;
  GameObject* hole = Box(*row, "Score", {1, 0.5f}, {-12, 0}, {88, 40});
  score->score = TextIn(*hole, 22, TextAnchor::MiddleRight);
  panel->scores.push_back(score);
  row->SetActive(false);
  root->SetActive(false);
  return panel;
}

}  // namespace

Menus BuildMenus(Scene& scene, GM& gm, UIScore& hud, const Palette& theme) {
  GameObject* rowCanvas = scene.CreateObject("MenuRowCanvas");
  auto* rowLayout = rowCanvas->AddComponent<Canvas>();
  rowLayout->sortingOrder = kRowSortingOrder;
  rowLayout->expandToFit = true;
  rowCanvas->AddComponent<RectTransform>();
  GameObject* canvasObject = scene.CreateObject("MenuCanvas");
  auto* layout = canvasObject->AddComponent<Canvas>();
  layout->sortingOrder = 20;  // over the HUD
  layout->expandToFit = true;
  canvasObject->AddComponent<RectTransform>();
  // Wired while inactive: every panel wakes with its references in place.
  canvasObject->SetActive(false);
  rowCanvas->SetActive(false);
  auto& colours = *canvasObject->AddComponent<MenuColours>();
  Menus m;
  m.leaderboard = BuildLeaderboard(*canvasObject, theme, colours);
  // The row sits just above the palette strip on a portrait screen; on a landscape one, where
  // the strip's shapes take only its middle, in the strip's left end, off the board.
  GameObject* rowHolder = Box(*rowCanvas, "BottomRowHolder", {0, 0}, {0, 0}, {0, kButtonSize});
  auto* holderRect = rowHolder->GetComponent<RectTransform>();
  auto* shapes = rowCanvas->AddComponent<ScreenShapeLayout>();
  shapes->Add(*holderRect,
              {{0, kPaletteScreenShare},
               {1, kPaletteScreenShare},
               {0, 0},
               {0, kBottomRowGap},
               {0, kButtonSize}},
              {{0, kPaletteScreenShare / 2},
               {1, kPaletteScreenShare / 2},
               {0, 0.5f},
               {0, 0},
               {0, kButtonSize}});
  GameObject* row = Box(*rowHolder, "BottomRow", {0, 0}, kRowShown, {460, kButtonSize});
  m.bottomRow = row->GetComponent<RectTransform>();
  m.settings = BuildSettings(*canvasObject, *row, gm, hud, theme, colours);
  m.themes = BuildThemes(*canvasObject, *row, hud, theme, colours);
  for (auto* rowOf : {&m.settings->buttonRoot, &m.themes->buttonRoot})
    *rowOf = row->GetComponent<RectTransform>();
  m.settings->buttonRootShown = m.themes->buttonRootShown = kRowShown;
  m.settings->buttonRootHidden = m.themes->buttonRootHidden = kRowHidden;
  // The down key leads from the HUD's buttons to the row.
  UIKey* gear = m.settings->settingsButtonKey;
  for (UIKey* k : {hud.undoKey, hud.hintKey, hud.skipKey})
    if (k) k->selectOnDown = gear;
  gear->selectOnUp = hud.undoKey;
  gear->selectOnRight = m.themes->themeButtonKey;
  m.themes->themeButtonKey->selectOnLeft = gear;
  m.themes->themeButtonKey->selectOnUp = hud.undoKey;
  canvasObject->SetActive(true);
  rowCanvas->SetActive(true);
  return m;
}

}  // namespace brevant
