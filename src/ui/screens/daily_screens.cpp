// The layout of the daily screens: cards over a dim backdrop for the introduction and the next-
// daily note, a card above the bottom row for the daily-complete panel, and a column of buttons
// on the left for the overlay.
#include "ui/screens/daily_screens.h"

#include <functional>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "presentation/palette.h"
#include "ui/screens/panel_daily_complete.h"
#include "ui/screens/panel_daily_intro.h"
#include "ui/screens/panel_daily_next.h"
#include "ui/screens/ui_daily_hole.h"
#include "ui/text/localization_label.h"
#include "ui/widgets/menu_parts.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_key_look_modules.h"

namespace brevant {
namespace {

constexpr float kCardWidth = 460;
const Color kSoftWhite = Color::White().WithAlpha(0.8f);

using menu::Box;

Text* TextIn(GameObject& o, int size, Color colour = Color::White()) {
  auto* t = o.AddComponent<Text>();
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = colour;
  t->raycastTarget = false;
  return t;
}

// A text box that shows a table text and follows the language.
Text* KeyedText(GameObject& parent, const std::string& name, const char* key, Vector2 position,
                Vector2 size, int fontSize) {
  GameObject* o = Box(parent, name, {0.5f, 1}, position, size);
  Text* t = TextIn(*o, fontSize);
  auto* l = o->AddComponent<LocalizationLabel>();
  l->targetLabel = t;
  l->stringID = key;
  // A label keeps its rectangle's height as its own setting: one left at 0 would move to 0.
  l->defaultLabelSettings = {LanguageCode::EN, position.y, fontSize, 1};
  return t;
}

GameObject* Card(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                 Vector2 size, const Palette& theme) {
  GameObject* card = Box(parent, name, anchor, position, size);
  auto* back = card->AddComponent<Image>();
  back->texture = RoundedRectTexture(static_cast<int>(size.x), static_cast<int>(size.y), 26);
  back->color = theme.colUIBack_Settings.WithAlpha(0.96f);
  return card;
}

// A button with a keyed label (or a fixed one when `key` is empty), a key of `container` that
// lightens while it has focus, and `press` on a click or a submit.
UIKey* PanelButton(GameObject& parent, const std::string& name, UIContainer* container,
                   const char* key, const char* fixedText, Vector2 anchor, Vector2 position,
                   Vector2 size, const Palette& theme, std::function<void()> press) {
  GameObject* o = Box(parent, name, anchor, position, size);
  auto* face = o->AddComponent<Image>();
  face->texture =
      RoundedRectTexture(static_cast<int>(size.x), static_cast<int>(size.y), size.y * 0.36f);
  face->color = theme.colUIBack_Corners.WithAlpha(0.95f);
  auto* k = o->AddComponent<UIKey>();
  k->container = container;
  k->onSubmit.Add(press);
  auto* look = o->AddComponent<UIKeyModule_ChangeColour>();
  look->key = k;
  look->targetImage = face;
  look->standardColour = face->color;
  look->highlightedColor = Lerp(face->color, Color::White(), 0.4f);
  k->modules.push_back(look);
  if (key && *key) {
    Text* t = KeyedText(*o, name + "Text", key, {0, -4}, {size.x - 12, size.y - 8}, 24);
    t->wrap = false;
  } else {
    GameObject* label = Box(*o, name + "Text", {0.5f, 0.5f}, {0, 0}, size);
    TextIn(*label, 26)->text = fixedText;
  }
  return k;
}

struct PanelRoot {
  GameObject* holder;
  GameObject* root;
  CanvasGroup* group;
};

// An always-active holder for the panel's component and its root, shown only while it is open.
PanelRoot Holder(GameObject& canvas, const std::string& name) {
  Scene& scene = canvas.scene();
  GameObject* holder = scene.CreateObject(name, &canvas.transform());
  holder->AddComponent<RectTransform>()->Stretch();
  GameObject* root = scene.CreateObject(name + "Root", &holder->transform());
  root->AddComponent<RectTransform>()->Stretch();
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  return {holder, root, group};
}

// The dim backdrop: it takes the pointer, so the board under a card is out of reach.
void Backdrop(GameObject& root) {
  GameObject* dim = root.scene().CreateObject(root.name + "Dim", &root.transform());
  dim->AddComponent<RectTransform>()->Stretch();
  dim->AddComponent<Image>()->color = Color{0, 0, 0, 0.5f};
}

template <class Panel>
Panel* Attach(const PanelRoot& p) {
  auto* panel = p.holder->AddComponent<Panel>();
  panel->root = p.root;
  panel->_canvasGroup = p.group;
  panel->slideTime = 0.35f;
  return panel;
}

void BuildIntro(GameObject& canvas, const Palette& theme) {
  PanelRoot p = Holder(canvas, "DailyIntro");
  Backdrop(*p.root);
  auto* panel = Attach<Panel_Daily_Intro>(p);
  panel->coversScreen = true;
  GameObject* card =
      Card(*p.root, "DailyIntroCard", {0.5f, 0.5f}, {0, 70}, {kCardWidth, 430}, theme);
  GameObject* sun = Box(*card, "DailyIntroSun", {0.5f, 1}, {0, -22}, {120, 80});
  TextIn(*sun, 64, theme.colUIBack_Bonus)->text = "\u2600";
  KeyedText(*card, "DailyIntroTitle", "DAILY_INTRO_TITLE", {0, -104}, {kCardWidth - 40, 54}, 36)
      ->wrap = false;
  Text* body =
      KeyedText(*card, "DailyIntroBody", "DAILY_INTRO_BODY", {0, -166}, {kCardWidth - 60, 150}, 23);
  body->color = kSoftWhite;
  body->lineSpacing = 1.15f;
  panel->defaultKey = PanelButton(*card, "DailyIntroGo", panel, "DAILY_GO", nullptr, {0.5f, 0},
                                  {0, 26}, {200, 62}, theme, [panel] { panel->OnClicked_Go(); });
  p.root->SetActive(false);
}

void BuildNext(GameObject& canvas, const Palette& theme) {
  PanelRoot p = Holder(canvas, "DailyNext");
  Backdrop(*p.root);
  auto* panel = Attach<Panel_Daily_Next>(p);
  panel->coversScreen = true;
  GameObject* card =
      Card(*p.root, "DailyNextCard", {0.5f, 0.5f}, {0, 20}, {kCardWidth, 360}, theme);
  KeyedText(*card, "DailyNextTitle", "DAILY_NEXT_TITLE", {0, -24}, {kCardWidth - 40, 54}, 30)
      ->wrap = false;
  Text* body =
      KeyedText(*card, "DailyNextBody", "DAILY_NEXT_BODY", {0, -88}, {kCardWidth - 60, 170}, 22);
  body->color = kSoftWhite;
  body->lineSpacing = 1.15f;
  panel->defaultKey = PanelButton(*card, "DailyNextOK", panel, "OK", nullptr, {0.5f, 0}, {0, 24},
                                  {170, 58}, theme, [panel] { panel->OnClicked_Go(); });
  p.root->SetActive(false);
}

void BuildComplete(GameObject& canvas, const Palette& theme) {
  PanelRoot p = Holder(canvas, "DailyComplete");
  auto* panel = Attach<Panel_Daily_Complete>(p);
  // Clear above the settings' bottom row (the gear and the campaign button stay in reach),
  // leaving the solved land above it in view.
  GameObject* card =
      Card(*p.root, "DailyCompleteCard", {0.5f, 0}, {0, 300}, {kCardWidth, 300}, theme);
  panel->backgroundRect = card->GetComponent<RectTransform>();
  auto text = [&](const std::string& name, Vector2 position, Vector2 size, int fontSize,
                  Color colour) {
    Text* t = TextIn(*Box(*card, name, {0.5f, 1}, position, size), fontSize, colour);
    return t;
  };
  panel->completeLabel =
      text("DailyCompleteHeading", {0, -16}, {kCardWidth - 40, 54}, 30, Color::White());
  panel->completeLabel->wrap = false;
  panel->streakLabel =
      text("DailyCompleteStreak", {0, -72}, {kCardWidth - 40, 36}, 26, theme.colUIBack_Bonus);
  panel->streakLabel->wrap = false;
  panel->beatLabel = text("DailyCompleteBeat", {0, -108}, {kCardWidth - 40, 30}, 20, kSoftWhite);
  panel->beatLabel->wrap = false;
  panel->nextLabel =
      text("DailyCompleteNext", {0, -110}, {kCardWidth - 24, 60}, 20, Color::White());
  panel->nextRect = panel->nextLabel->gameObject().GetComponent<RectTransform>();
  panel->defaultKey = PanelButton(*card, "DailyCompleteOK", panel, "OK", nullptr, {0.5f, 0},
                                  {0, 20}, {170, 56}, theme, [panel] { panel->Close(); });
  UIKey* info = PanelButton(*card, "DailyCompleteInfo", panel, nullptr, "i", {1, 0}, {-24, 25},
                            {46, 46}, theme, [panel] { panel->OnClicked_Next(); });
  panel->defaultKey->selectOnRight = info;
  info->selectOnLeft = panel->defaultKey;
  p.root->SetActive(false);
}

void BuildOverlay(GameObject& canvas, const Palette& theme) {
  Scene& scene = canvas.scene();
  GameObject* holder = scene.CreateObject("DailyOverlay", &canvas.transform());
  holder->AddComponent<RectTransform>()->Stretch();
  auto* overlay = holder->AddComponent<UIDailyHole>();
  GameObject* root = scene.CreateObject("DailyOverlayRoot", &holder->transform());
  root->AddComponent<RectTransform>()->Stretch();
  overlay->root = root;
  overlay->_canvasGroup = root->AddComponent<CanvasGroup>();
  overlay->_canvasGroup->alpha = 0;
  // A column on the left under the heading band, clear of the HUD's buttons on the right.
  GameObject* column = Box(*root, "DailyOverlayColumn", {0, 1}, {16, -140}, {190, 200});
  const Vector2 size{190, 54};
  PanelButton(*column, "DailyShare", nullptr, "SHARE", nullptr, {0, 1}, {0, 0}, size, theme,
              [overlay] { overlay->OnClickedShare(); });
  overlay->canvasGroupShare =
      column->transform().children().back()->gameObject().AddComponent<CanvasGroup>();
  PanelButton(*column, "DailyLeaderboard", nullptr, "LEADERBOARDS", nullptr, {0, 1}, {0, -66}, size,
              theme, [overlay] { overlay->OnClickedLeaderboard(); });
  overlay->leaderbordRect =
      column->transform().children().back()->gameObject().GetComponent<RectTransform>();
  PanelButton(*column, "DailyAchievements", nullptr, "ACHIEVEMENTS", nullptr, {0, 1}, {0, -132},
              size, theme, [overlay] { overlay->OnClicked_Achivements(); });
  overlay->achievementsRect =
      column->transform().children().back()->gameObject().GetComponent<RectTransform>();
  root->SetActive(false);
}

}  // namespace

void BuildDailyScreens(Scene& scene, const Palette& theme) {
  GameObject* canvas = scene.CreateObject("DailyCanvas");
  auto* layout = canvas->AddComponent<Canvas>();
  layout->sortingOrder = 20;
  layout->expandToFit = true;
  canvas->AddComponent<RectTransform>();
  BuildOverlay(*canvas, theme);
  BuildComplete(*canvas, theme);
  BuildNext(*canvas, theme);
  BuildIntro(*canvas, theme);
}

}  // namespace brevant
