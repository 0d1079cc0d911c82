// The key help card: its rows of keys and what they do, and its opening and closing.
#include "ui/panels/panel_key_help.h"

#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/text/localization_label.h"
#include "ui/widgets/menu_parts.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_key_look_modules.h"

namespace brevant {

Panel_KeyHelp* Panel_KeyHelp::inst = nullptr;

void Panel_KeyHelp::Awake() { inst = this; }

void Panel_KeyHelp::OnDestroy() {
  if (inst == this) inst = nullptr;
  UIContainer_Fade::OnDestroy();
}

void Panel_KeyHelp::Toggle() {
  if (open()) {
    Close();
    return;
  }
  PlaySound(SFXType::UI_SETTINGS_OPEN);
  ShowCapsFor(GameInput().lastDevice());
  FocusOnThis();
}

void Panel_KeyHelp::ShowCapsFor(InputDevice device) {
  for (const Caps& c : caps)
    if (c.text) c.text->text = device == InputDevice::Pad && *c.pad ? c.pad : c.keys;
}

void Panel_KeyHelp::Close() {
  if (!open()) return;
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  UIContainer::ForceGoBack();
}

namespace {

constexpr float kCardWidth = 520, kRowHeight = 42, kCapsWidth = 150;

// One row a thing the player can do: the keys that do it and the table key of what it does.
struct Row {
  const char* keys;  // the same on every keyboard layout we name
  const char* what;  // the table key of what they do
  const char* pad;   // a game controller's buttons for it; empty: none
};
constexpr Row kRows[] = {
    {"\u2190 \u2191 \u2192 \u2193  WASD", "KEYS_ROLL", "D-pad   Stick"},
    {"1 \u2013 5", "KEYS_PICK", "LB   RB"},
    {"Tab", "KEYS_SPOT", "D-pad"},
    {"Enter   Space", "KEYS_DROP", "A"},
    {"Z   U   \u232B", "KEYS_UNDO", "Y"},
    {"H", "KEYS_HINT", "X"},
    {"K", "KEYS_SKIP", ""},
    {"G", "KEYS_OFFER", ""},
    {"N   Enter", "KEYS_NEXT", "A"},
    {"Tab", "KEYS_FOCUS", ""},
    {"Esc", "KEYS_BACK", "B   Start"},
    {"M", "KEYS_MUTE", ""},
    {"L", "KEYS_LANGUAGE", ""},
    {"F", "KEYS_FPS", ""},
    {"F1   ?", "KEYS_HELP", "Back"},
};

Text* TextIn(GameObject& o, int size, TextAnchor alignment, Color colour) {
  auto* t = o.AddComponent<Text>();
  t->fontSize = size;
  t->alignment = alignment;
  t->color = colour;
  t->raycastTarget = false;
  return t;
}

}  // namespace

Panel_KeyHelp* BuildKeyHelp(GameObject& canvas, const Palette& theme) {
  Scene& scene = canvas.scene();
  GameObject* holder = scene.CreateObject("KeyHelp", &canvas.transform());
  holder->AddComponent<RectTransform>()->Stretch();
  GameObject* root = scene.CreateObject("KeyHelpRoot", &holder->transform());
  root->AddComponent<RectTransform>()->Stretch();
  auto* group = root->AddComponent<CanvasGroup>();
  group->alpha = 0;
  auto* panel = holder->AddComponent<Panel_KeyHelp>();
  panel->root = root;
  panel->_canvasGroup = group;
  panel->slideTime = 0.35f;
  // The dim backdrop takes the pointer, so the board under it is out of reach; a click on it (not
  // on the card, which lies beside it rather than in it) closes the card.
  GameObject* dim = scene.CreateObject("KeyHelpDim", &root->transform());
  dim->AddComponent<RectTransform>()->Stretch();
  dim->AddComponent<Image>()->color = Color{0, 0, 0, 0.55f};
  dim->AddComponent<Button>()->onClick.Add([panel] { panel->Close(); });

  const float height = 96 + kRowHeight * static_cast<float>(std::size(kRows)) + 96;
  GameObject* card = menu::Box(*root, "KeyHelpCard", {0.5f, 0.5f}, {0, 0}, {kCardWidth, height});
  auto* back = card->AddComponent<Image>();
  back->texture = RoundedRectTexture(static_cast<int>(kCardWidth), static_cast<int>(height), 26);
  back->color = theme.colUIBack_Settings.WithAlpha(0.97f);
  GameObject* title = menu::Box(*card, "KeyHelpTitle", {0.5f, 1}, {0, -20}, {kCardWidth - 40, 56});
  menu::Localized(*title, TextIn(*title, 34, TextAnchor::MiddleCenter, Color::White()),
                  "KEYS_TITLE");
  float y = -96;
  Color caps = Color::White().WithAlpha(0.75f);
  for (const Row& row : kRows) {
    GameObject* keys = menu::Box(*card, std::string("Keys_") + row.what, {0, 1}, {24, y},
                                 {kCapsWidth, kRowHeight});
    Text* capsText = TextIn(*keys, 18, TextAnchor::MiddleLeft, caps);
    capsText->text = row.keys;
    capsText->wrap = false;
    panel->caps.push_back({capsText, row.keys, row.pad});
    GameObject* what = menu::Box(*card, row.what, {0, 1}, {24 + kCapsWidth + 10, y},
                                 {kCardWidth - 48 - kCapsWidth - 10, kRowHeight});
    Text* t = TextIn(*what, 18, TextAnchor::MiddleLeft, Color::White());
    t->wrap = false;
    t->mirrorForRightToLeft = true;
    menu::Localized(*what, t, row.what);
    y -= kRowHeight;
  }
  // The card's one key: OK closes it (Enter or Space while the card has focus).
  GameObject* ok = menu::Box(*card, "KeyHelpOK", {0.5f, 0}, {0, 22}, {170, 58});
  auto* okBack = ok->AddComponent<Image>();
  okBack->texture = RoundedRectTexture(170, 58, 20);
  okBack->color = theme.colUIBack_Corners.WithAlpha(0.95f);
  auto* key = ok->AddComponent<UIKey>();
  key->container = panel;
  key->onSubmit.Add([panel] { panel->Close(); });
  auto* look = ok->AddComponent<UIKeyModule_ChangeColour>();
  look->key = key;
  look->targetImage = okBack;
  look->standardColour = okBack->color;
  look->highlightedColor = Lerp(okBack->color, Color::White(), 0.4f);
  key->modules.push_back(look);
  panel->defaultKey = key;
  GameObject* okText = menu::Box(*ok, "KeyHelpOKText", {0.5f, 0.5f}, {0, 0}, {160, 50});
  menu::Localized(*okText, TextIn(*okText, 26, TextAnchor::MiddleCenter, Color::White()), "OK");
  root->SetActive(false);
  return panel;
}

}  // namespace brevant
