// Laying out the boot's visuals.
#include "flow/boot_screen.h"

#include <string>

#include "flow/lm.h"
#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "presentation/color_palette.h"
#include "ui/widgets/drawn_icons.h"
#include "ui/widgets/menu_parts.h"

namespace brevant {
namespace {

// A rectangle centred on a point given as fractions of the canvas.
RectTransform* Placed(Scene& scene, const std::string& name, Transform* parent, Vector2 anchor,
                      Vector2 size, Vector2 offset = {}) {
  GameObject* o = scene.CreateObject(name, parent);
  auto* r = o->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = offset;
  r->sizeDelta = size;
  return r;
}

RectTransform* FullScreen(Scene& scene, const std::string& name, Transform* parent) {
  GameObject* o = scene.CreateObject(name, parent);
  auto* r = o->AddComponent<RectTransform>();
  r->Stretch();
  return r;
}

Text* Line(GameObject& o, const std::string& text, int size, Color color) {
  auto* t = o.AddComponent<Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = color;
  return t;
}

// A row of small faint squares, centred on `anchor`.
std::vector<Image*> TileRow(Scene& scene, Transform* parent, const std::string& name,
                            Vector2 anchor, int count) {
  std::vector<Image*> row;
  constexpr float kTile = 14, kGap = 12;
  const float width = static_cast<float>(count) * kTile + static_cast<float>(count - 1) * kGap;
  for (int i = 0; i < count; ++i) {
    const float x = -width / 2 + kTile / 2 + static_cast<float>(i) * (kTile + kGap);
    RectTransform* r = Placed(scene, name, parent, anchor, {kTile, kTile}, {x, 0});
    auto* img = r->gameObject().AddComponent<Image>();
    img->color = Color::White().WithAlpha(0.1f);
    row.push_back(img);
  }
  return row;
}

}  // namespace

std::vector<ThemedImage> BuildBootScreen(Scene& scene, LM& lm, const Palette& theme) {
  std::vector<ThemedImage> themed;
  GameObject* canvasObject = scene.CreateObject("BootCanvas");
  canvasObject->layer = Layers::NameToLayer("UI");
  auto* layout = canvasObject->AddComponent<Canvas>();
  layout->sortingOrder = 10;
  layout->expandToFit = true;  // the splash keeps its proportions on a wide screen
  canvasObject->AddComponent<RectTransform>();
  Transform* canvas = &canvasObject->transform();

  // The logo: the name, a little laid path under it, the loading tiles below.
  RectTransform* logo = FullScreen(scene, "Logo", canvas);
  lm.logo = logo->gameObject().AddComponent<CanvasGroup>();
  lm.logo->alpha = 0;
  lm.logo->blocksRaycasts = false;
  Line(Placed(scene, "LogoShadow", &logo->transform(), {0.5f, 0.8f}, {520, 100}, {3, -4})
           ->gameObject(),
       "BREVANT", 78, theme.colUIBack_Corners.WithAlpha(0.45f));
  Line(Placed(scene, "LogoText", &logo->transform(), {0.5f, 0.8f}, {520, 100})->gameObject(),
       "BREVANT", 78, Color::White());
  auto* underline = Placed(scene, "LogoLine", &logo->transform(), {0.5f, 0.8f}, {250, 6}, {0, -52})
                        ->gameObject()
                        .AddComponent<Image>();
  underline->color = theme.colPieceInner.WithAlpha(1);
  themed.push_back({underline, &Palette::colPieceInner, 1});
  // A soft band under the tap-to-begin line keeps it readable over land and sky.
  auto* tapBand = Placed(scene, "TapBand", &logo->transform(), {0.5f, 0.16f}, {300, 58})
                      ->gameObject()
                      .AddComponent<Image>();
  tapBand->color = theme.colUIBack_Corners.WithAlpha(0.55f);
  themed.push_back({tapBand, &Palette::colUIBack_Corners, 0.55f});
  GameObject* loading = scene.CreateObject("LoadingTiles", &logo->transform());
  loading->AddComponent<RectTransform>()->Stretch();
  lm.loadingTilesGO = loading;
  lm.loadingTiles = TileRow(scene, &loading->transform(), "LoadingTile", {0.5f, 0.66f}, 5);

  // The headphones notice on a cover that hides the board while it is built.
  RectTransform* back = FullScreen(scene, "HeadphonesBack", canvas);
  auto* cover = back->gameObject().AddComponent<Image>();
  cover->color = theme.colGradientTop.WithAlpha(1);
  themed.push_back({cover, &Palette::colGradientTop, 1});
  lm.headphones_back = back->gameObject().AddComponent<CanvasGroup>();
  RectTransform* phones = FullScreen(scene, "Headphones", canvas);
  lm.headphones = phones->gameObject().AddComponent<CanvasGroup>();
  lm.headphones->alpha = 0;
  lm.headphones->blocksRaycasts = false;
  auto* icon = Placed(scene, "Icon", &phones->transform(), {0.5f, 0.55f}, {120, 120})
                   ->gameObject()
                   .AddComponent<Image>();
  icon->texture = HeadphonesTexture(128);
  GameObject& notice =
      Placed(scene, "Notice", &phones->transform(), {0.5f, 0.55f}, {480, 40}, {0, -100})
          ->gameObject();
  menu::Localized(notice, Line(notice, "", 26, Color::White().WithAlpha(0.85f)), "HEADPHONES");

  // Tap to begin: faded in and pulsed by the level manager while it waits.
  GameObject& tap = Placed(scene, "TapBegin", canvas, {0.5f, 0.16f}, {480, 50})->gameObject();
  lm.tapBegin = Line(tap, "", 32, Color::White().WithAlpha(0));
  menu::Localized(tap, lm.tapBegin, "TAP_TO_BEGIN");
  lm.tapBegin->raycastTarget = false;  // the tap is read by the level manager, anywhere on screen

  // The fader of a mode switch, with its own row of tiles.
  RectTransform* fader = FullScreen(scene, "FullScreenFader", canvas);
  auto* faderImage = fader->gameObject().AddComponent<Image>();
  faderImage->color = theme.colGradientTop.WithAlpha(1);
  themed.push_back({faderImage, &Palette::colGradientTop, 1});
  lm.fullScreenFader = fader->gameObject().AddComponent<CanvasGroup>();
  lm.fullScreenFader->alpha = 0;
  lm.fullScreenFader->blocksRaycasts = false;
  GameObject* switching = scene.CreateObject("SwitchingTiles", canvas);
  switching->AddComponent<RectTransform>()->Stretch();
  lm.switchingTilesGO = switching;
  lm.switchingTiles = TileRow(scene, &switching->transform(), "SwitchingTile", {0.5f, 0.5f}, 5);
  switching->SetActive(false);
  return themed;
}

}  // namespace brevant
