// The layout of the HUD: a strip across the top that slides in, with the heading in its middle,
// the undo button at its left end, the hint button (or the skip button in its place) at its right
// end and a tip under each. The key help has a canvas of its own over every other.
#include "ui/hud/game_ui.h"

#include <string>

#include "flow/lm.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rounded_rect.h"
#include "presentation/palette.h"
#include "ui/hud/ui_score.h"
#include "ui/panels/panel_key_help.h"
#include "ui/text/localization_label.h"
#include "ui/widgets/halvor_input_module.h"
#include "ui/widgets/ui_key.h"
#include "ui/widgets/ui_key_look_modules.h"
#include "ui/widgets/ui_press_buttons.h"

namespace brevant {
namespace {

// The strip spans the screen but for a margin at each end (40 units, as much as it hangs down
// from the top); the heading is as wide as a portrait screen leaves between the buttons.
constexpr float kStripMargin = 40, kStripHeight = 350, kHeadingWidth = 360;
constexpr float kButtonWidth = 150, kButtonHeight = 88;
constexpr float kTipWidth = 225, kTipHeight = 76;

GameObject* Child(Scene& scene, const std::string& name, GameObject* parent) {
  GameObject* o = scene.CreateObject(name, &parent->transform());
  o->AddComponent<RectTransform>();
  return o;
}

// A rectangle of a given size hung from a corner of its parent (anchor and pivot both there).
RectTransform* Place(GameObject* o, Vector2 corner, Vector2 offset, Vector2 size) {
  auto* r = o->GetComponent<RectTransform>();
  r->anchorMin = r->anchorMax = r->pivot = corner;
  r->anchoredPosition = offset;
  r->sizeDelta = size;
  return r;
}

Text* Label(Scene& scene, const std::string& name, GameObject* parent, int size,
            TextAnchor alignment) {
  GameObject* o = Child(scene, name, parent);
  o->GetComponent<RectTransform>()->Stretch();
  auto* t = o->AddComponent<Text>();
  t->fontSize = size;
  t->alignment = alignment;
  t->color = Color::White();
  t->raycastTarget = false;
  return t;
}

Image* Back(GameObject* o, const Texture2DRef& shape, Color colour) {
  auto* image = o->AddComponent<Image>();
  image->texture = shape;
  image->color = colour;
  return image;
}

struct HudButton {
  GameObject* object;
  CanvasGroup* group;
  UIKey* key;
  Text* label;
};

// A button: its face, an icon over its label, and a key of the HUD container.
HudButton MakeButton(Scene& scene, UIScore& hud, GameObject* strip, const std::string& name,
                     Vector2 corner, const char* icon, const Texture2DRef& face,
                     const Palette& theme) {
  GameObject* o = Child(scene, name, strip);
  Place(o, corner, {0, -84}, {kButtonWidth, kButtonHeight});
  auto* group = o->AddComponent<CanvasGroup>();
  group->alpha = 0;
  group->interactable = group->blocksRaycasts = false;
  Image* image = Back(o, face, theme.colUIBack_Corners.WithAlpha(0.88f));
  auto* key = o->AddComponent<UIKey>();
  key->container = &hud;
  // Keyboard focus lightens the face.
  auto* look = o->AddComponent<UIKeyModule_ChangeColour>();
  look->key = key;
  look->targetImage = image;
  look->standardColour = image->color;
  look->highlightedColor = Lerp(image->color, Color::White(), 0.45f).WithAlpha(0.95f);
  look->disabledColor = image->color;
  key->modules.push_back(look);
  GameObject* iconArea = Child(scene, name + "Icon", o);
  Place(iconArea, {0.5f, 1}, {0, -4}, {kButtonWidth, 44});
  Label(scene, name + "IconText", iconArea, 34, TextAnchor::MiddleCenter)->text = icon;
  GameObject* labelArea = Child(scene, name + "Label", o);
  Place(labelArea, {0.5f, 0}, {0, 6}, {kButtonWidth - 8, 36});
  Text* label = Label(scene, name + "LabelText", labelArea, 28, TextAnchor::MiddleCenter);
  label->wrap = false;
  return {o, group, key, label};
}

// The pulsing light over a button while its tip shows.
CanvasGroup* Flasher(Scene& scene, GameObject* button, const Texture2DRef& ring) {
  GameObject* o = Child(scene, button->name + "Flash", button);
  o->GetComponent<RectTransform>()->Stretch(-3);
  Back(o, ring, Color::White().WithAlpha(0.55f))->raycastTarget = false;
  auto* g = o->AddComponent<CanvasGroup>();
  g->blocksRaycasts = false;
  return g;
}

CanvasGroup* Tip(Scene& scene, GameObject* strip, const std::string& name, Vector2 corner, float y,
                 const char* key, const Texture2DRef& bubble, const Palette& theme,
                 LocalizationLabel** labelOut) {
  GameObject* o = Child(scene, name, strip);
  Place(o, corner, {0, y}, {kTipWidth, kTipHeight});
  Back(o, bubble, theme.colUIBack_Tutorials.WithAlpha(0.92f))->raycastTarget = false;
  auto* g = o->AddComponent<CanvasGroup>();
  g->alpha = 0;
  g->blocksRaycasts = false;
  GameObject* area = Child(scene, name + "Text", o);
  area->GetComponent<RectTransform>()->Stretch(6);
  Text* text = Label(scene, name + "Label", area, 17, TextAnchor::MiddleCenter);
  auto* label = area->AddComponent<LocalizationLabel>();
  label->targetLabel = text;
  label->stringID = key;
  label->defaultLabelSettings = {LanguageCode::EN, 0, 17, 1};
  if (labelOut) *labelOut = label;
  o->SetActive(false);
  return g;
}

}  // namespace

GameUi BuildGameUi(Scene& scene, const Palette& theme) {
  GameUi ui;
  GameObject* system = scene.CreateObject("EventSystem");
  ui.events = system->AddComponent<EventSystem>();
  ui.input = system->AddComponent<HalvorInputModule>();

  GameObject* canvasObject = scene.CreateObject("HudCanvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->sortingOrder = 10;
  canvas->expandToFit = true;
  canvasObject->AddComponent<RectTransform>();
  GameObject* root = Child(scene, "HUD", canvasObject);
  // Wired while inactive: the HUD and its keys wake with every reference in place.
  root->SetActive(false);
  root->GetComponent<RectTransform>()->Stretch();
  auto* hudGroup = root->AddComponent<CanvasGroup>();
  // A soft band keeps the heading readable over land and sky alike.
  GameObject* band = Child(scene, "HeadingBand", root);
  Place(band, {0, 1}, {0, 0}, {0, 124});
  auto* bandRect = band->GetComponent<RectTransform>();
  bandRect->anchorMax = {1, 1};
  Back(band, nullptr, theme.colUIBack_Corners.WithAlpha(0.45f))->raycastTarget = false;
  ui.headingBand = bandRect;

  // Hung from the top right corner, so that it slides in and out as one; stretched across, so that
  // on a wide screen the heading stays in the middle and the buttons keep to the corners instead
  // of gathering over the board.
  GameObject* strip = Child(scene, "HUDStrip", root);
  RectTransform* stripRect =
      Place(strip, {1, 1}, UIScore::kHiddenPosition, {-2 * kStripMargin, kStripHeight});
  stripRect->anchorMin.x = 0;
  UIScore* hud = root->AddComponent<UIScore>();
  ui.hud = hud;
  hud->canvasGroup = hudGroup;
  hud->_offsetRect = stripRect;

  GameObject* heading = Child(scene, "Heading", strip);
  Place(heading, {0.5f, 1}, {0, 0}, {kHeadingWidth, 72});
  hud->level = Label(scene, "HeadingText", heading, 40, TextAnchor::MiddleCenter);
  // The mode's mark just before the heading's box, wherever the middle of the screen is.
  GameObject* icon = Child(scene, "ModeIcon", strip);
  Place(icon, {0.5f, 1}, {-kHeadingWidth / 2 - 28, -14}, {44, 44});
  Text* flag = Label(scene, "CampaignIcon", icon, 30, TextAnchor::MiddleCenter);
  flag->text = "\u2691";
  hud->iconCampaign = &flag->gameObject();
  Text* sun = Label(scene, "DailyIcon", icon, 30, TextAnchor::MiddleCenter);
  sun->text = "\u2600";
  hud->iconDaily = &sun->gameObject();
  hud->iconDaily->SetActive(false);

  Texture2DRef face = RoundedRectTexture(static_cast<int>(kButtonWidth * 2),
                                         static_cast<int>(kButtonHeight * 2), 28);
  Texture2DRef ring = RoundedRectTexture(static_cast<int>(kButtonWidth * 2 + 12),
                                         static_cast<int>(kButtonHeight * 2 + 12), 32, 5);
  Texture2DRef bubble =
      RoundedRectTexture(static_cast<int>(kTipWidth * 2), static_cast<int>(kTipHeight * 2), 22);

  HudButton undo = MakeButton(scene, *hud, strip, "UndoButton", {0, 1}, "\u21B6", face, theme);
  undo.object->AddComponent<UILongPressButton>();
  undo.key->onSubmit.Add([] {
    if (LM::inst) LM::inst->Undo();
  });
  HudButton hint = MakeButton(scene, *hud, strip, "HintButton", {1, 1}, "?", face, theme);
  hint.key->onSubmit.Add([hud] { hud->PressHint(); });
  hint.object->SetActive(false);
  HudButton skip = MakeButton(scene, *hud, strip, "SkipButton", {1, 1}, "\u21E5", face, theme);
  skip.key->onSubmit.Add([hud] { hud->PressSkip(); });
  skip.object->SetActive(false);
  hud->canvasUndo = undo.group;
  hud->canvasHint = hint.group;
  hud->canvasSkip = skip.group;
  hud->undoes = undo.label;
  hud->hints = hint.label;
  hud->skips = skip.label;
  hud->undoKey = undo.key;
  hud->hintKey = hint.key;
  hud->skipKey = skip.key;
  undo.key->selectOnRight = hint.key;
  hint.key->selectOnRight = skip.key;
  hint.key->selectOnLeft = undo.key;
  skip.key->selectOnLeft = hint.key;
  skip.key->selectOnRight = nullptr;
  hud->defaultKey = undo.key;
  for (UIKey* k : {undo.key, hint.key, skip.key}) k->SetDisabled(true);
  hud->buttonUndoFlahser = Flasher(scene, undo.object, ring);
  hud->buttonHintFlahser = Flasher(scene, hint.object, ring);

  // The tips share one layer, so they can all step back together while a screen covers the HUD.
  GameObject* tips = Child(scene, "HudTips", strip);
  tips->GetComponent<RectTransform>()->Stretch();
  hud->tipsLayer = tips->AddComponent<CanvasGroup>();
  hud->tipsLayer->blocksRaycasts = false;
  hud->undoTutorial = Tip(scene, tips, "UndoTip", {0, 1}, -182, "TIP_UNDO", bubble, theme, nullptr);
  hud->resetTutorial = Tip(scene, tips, "ResetTip", {0, 1}, -182 - kTipHeight - 8, "MANY_UNDO_LONG",
                           bubble, theme, &hud->resetLabel);
  hud->hintTutorial = Tip(scene, tips, "HintTip", {1, 1}, -182, "TIP_HINT", bubble, theme, nullptr);
  root->SetActive(true);
  // The key help is read over everything it names: the HUD, the menus' row, the screens, the
  // pause menu.
  GameObject* helpCanvas = scene.CreateObject("KeyHelpCanvas");
  auto* helpLayout = helpCanvas->AddComponent<Canvas>();
  helpLayout->sortingOrder = kKeyHelpSortingOrder;
  helpLayout->expandToFit = true;
  helpCanvas->AddComponent<RectTransform>();
  BuildKeyHelp(*helpCanvas, theme);
  return ui;
}

}  // namespace brevant
