// Laying out the tutorial prompts.
#include "ui/panels/tutorial_prompts.h"

#include <string>

#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/color_palette.h"
#include "ui/panels/panel_tutorial.h"
#include "ui/text/device_worded_label.h"
#include "ui/widgets/drawn_icons.h"
#include "ui/widgets/ui_position.h"

namespace brevant {
namespace {

constexpr int kLabelFont = 22;
constexpr float kBackAlpha = 0.92f;

RectTransform* Child(Scene& scene, const std::string& name, Transform* parent, Vector2 at,
                     Vector2 size) {
  GameObject* o = scene.CreateObject(name, parent);
  auto* r = o->AddComponent<RectTransform>();
  r->anchoredPosition = at;
  r->sizeDelta = size;
  return r;
}

// A label on a dark band, in the words of the controls the player uses: the band is as wide as
// the text needs, in every language.
Image* Label(Scene& scene, Transform* parent, const std::string& key, Vector2 at, int fontSize,
             Color back) {
  RectTransform* band = Child(scene, "Label", parent, at, {0, static_cast<float>(fontSize) * 2});
  auto* bandImage = band->gameObject().AddComponent<Image>();
  bandImage->color = back;
  RectTransform* line = Child(scene, "Text", &band->transform(), {0, 0}, {0, 0});
  line->Stretch(4);
  auto* t = line->gameObject().AddComponent<Text>();
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color::White();
  auto* words = line->gameObject().AddComponent<DeviceWordedLabel>();
  words->targetLabel = t;
  words->stringID = key;
  words->defaultLabelSettings = {LanguageCode::EN, 0, fontSize, 1};
  words->band = band;
  if (line->gameObject().activeInHierarchy()) words->UpdateText();
  return bandImage;
}

void Prompt(Scene& scene, Transform* root, const char* key, Camera* camera, const Palette& theme,
            const Texture2DRef& ring, const Texture2DRef& pointer, UIPosition*& marker,
            CanvasGroup*& group, std::vector<ThemedImage>& themed) {
  GameObject* o = scene.CreateObject(key, root);
  auto* rect = o->AddComponent<RectTransform>();
  rect->sizeDelta = {0, 0};
  group = o->AddComponent<CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  marker = o->AddComponent<UIPosition>();
  marker->_camera = camera;
  marker->_rect = rect;
  const Color back = theme.colUIBack_Tutorials.WithAlpha(kBackAlpha);
  auto* ringImage =
      Child(scene, "Ring", &o->transform(), {0, 0}, {64, 64})->gameObject().AddComponent<Image>();
  ringImage->texture = ring;
  marker->flashers.push_back(ringImage);
  auto* tip = Child(scene, "Pointer", &o->transform(), {0, 44}, {22, 14})
                  ->gameObject()
                  .AddComponent<Image>();
  tip->texture = pointer;
  tip->color = back;
  Image* label = Label(scene, &o->transform(), key, {0, 51 + kLabelFont}, kLabelFont, back);
  themed.push_back({tip, &Palette::colUIBack_Tutorials, kBackAlpha});
  themed.push_back({label, &Palette::colUIBack_Tutorials, kBackAlpha});
  o->SetActive(false);
}

}  // namespace

std::vector<ThemedImage> BuildTutorialPrompts(Scene& scene, Panel_Tutorial& panel,
                                              Camera* boardCamera, const Palette& theme) {
  std::vector<ThemedImage> themed;
  GameObject* canvasObject = scene.CreateObject("TutorialCanvas");
  canvasObject->layer = Layers::NameToLayer("UI");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->sortingOrder = 1;
  canvas->expandToFit = true;
  canvasObject->AddComponent<RectTransform>();
  GameObject* root = scene.CreateObject("Prompts", &canvasObject->transform());
  root->AddComponent<RectTransform>()->Stretch();
  root->SetActive(false);
  panel.root = root;

  const Texture2DRef ring = RingTexture(64, 0.62f, 0.92f), pointer = PointerTexture(22, 14);
  // Each prompt with its marker and group on the panel.
  const struct {
    const char* key;
    UIPosition** marker;
    CanvasGroup** group;
  } prompts[] = {
      {"TUTORIAL_START", &panel.startPosition, &panel.startCanvasGroup},
      {"TUTORIAL_NEXT", &panel.nextPosition, &panel.nextCanvasGroup},
      {"TUTORIAL_END", &panel.endPosition, &panel.endCanvasGroup},
      {"TUTORIAL_HOLE2_START", &panel.startPosition2, &panel.startCanvasGroup2},
      {"TUTORIAL_HOLE2_END", &panel.endPosition2, &panel.endCanvasGroup2},
      {"TUTORIAL_RELAX", &panel.relaxPosition, &panel.relaxCanvasGroup},
      {"TUTORIAL_SWIPE_FURTHER", &panel.swipeFurtherPosition, &panel.swipeFurtherCanvasGroup},
      {"END_NEEDS_FACE", &panel.endFacePosition, &panel.endFaceCanvasGroup},
  };
  for (const auto& p : prompts)
    Prompt(scene, &root->transform(), p.key, boardCamera, theme, ring, pointer, *p.marker, *p.group,
           themed);

  // The "easy" line stands outside the prompts: the completion takes them down as it shows.
  GameObject* easy = scene.CreateObject("TUTORIAL_EASY", &canvasObject->transform());
  auto* easyRect = easy->AddComponent<RectTransform>();
  easyRect->anchorMin = easyRect->anchorMax = {0.5f, 0.66f};
  easyRect->sizeDelta = {0, 0};
  panel.easyCanvasGroup = easy->AddComponent<CanvasGroup>();
  panel.easyCanvasGroup->alpha = 0;
  panel.easyCanvasGroup->blocksRaycasts = false;
  themed.push_back({Label(scene, &easy->transform(), "TUTORIAL_EASY", {0, 0}, 30,
                          theme.colUIBack_Tutorials.WithAlpha(kBackAlpha)),
                    &Palette::colUIBack_Tutorials, kBackAlpha});
  easy->SetActive(false);
  return themed;
}

}  // namespace brevant
