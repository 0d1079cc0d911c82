// The unlock banner's rise, pulse and fall, and its build.
#include "ui/panels/panel_unlocking.h"

#include "platform/math/mathf.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/palette.h"
#include "presentation/play_sound.h"
#include "ui/widgets/screen_shape_layout.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {

void Panel_Unlocking::Awake() {
  inst = this;
  for (RectTransform* r : {rootUnlockDaily, rootUnlockThemes})
    if (r) {
      r->anchoredPosition = {0, kHiddenY};
      r->gameObject().SetActive(false);
    }
  isShowingDaily = isShwowingThemes = false;
  if (canvas) canvas->alpha = 0;
  if (root) root->SetActive(false);
}

void Panel_Unlocking::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void Panel_Unlocking::Show(RectTransform* banner, bool& flag) {
  flag = true;
  clickWait = scene().time().time + 1;
  if (root) root->SetActive(true);
  if (canvas) {
    Tween::CancelComponent(*canvas);
    Tween::Alpha(*canvas, 1, 0.5f);
  }
  if (!banner) return;
  banner->gameObject().SetActive(true);
  Tween::CancelComponent(*banner);
  Tween::AnchoredPosition(*banner, {0, ShownY()}, 1).SetEase(Ease::OutQuad);
}

float Panel_Unlocking::ShownY() const {
  const auto* area = root ? root->GetComponent<RectTransform>() : nullptr;
  const float height = area ? area->CanvasRect().height : 960;
  return height * kPaletteScreenShare + (ScreenShapeLayout::Landscape() ? 0 : kBottomRowTop) + 12;
}

void Panel_Unlocking::ShowUnlockDaily() {
  PlaySound(SFXType::NEW_UNLOCK_DAILY);
  Show(rootUnlockDaily, isShowingDaily);
}

void Panel_Unlocking::ShowUnlockTheme() {
  PlaySound(SFXType::NEW_UNLOCK_THEMES);
  Show(rootUnlockThemes, isShwowingThemes);
}

void Panel_Unlocking::FlashIcon() {
  Image* icon = isShowingDaily ? iconDaily : isShwowingThemes ? iconThemes : nullptr;
  if (icon) icon->color.a = PingPong(static_cast<float>(scene().time().time * 1.5), 1) + 0.3f;
}

void Panel_Unlocking::Close(bool evenIfJustShown) {
  if (!evenIfJustShown && scene().time().time < clickWait) return;
  PlaySound(SFXType::UI_BUTTON_UP);
  PlaySound(SFXType::UI_SETTINGS_CLOSE);
  isShowingDaily = isShwowingThemes = false;
  if (canvas) {
    Tween::CancelComponent(*canvas);
    Tween::Alpha(*canvas, 0, 0.5f);
  }
  for (RectTransform* r : {rootUnlockThemes, rootUnlockDaily}) {
    if (!r) continue;
    Tween::CancelComponent(*r);
    TweenRef t = Tween::AnchoredPosition(*r, {0, kHiddenY}, 1).SetEase(Ease::OutQuad);
    if (r != rootUnlockDaily) continue;
    t.OnComplete([this] {
      // Unless a new announcement came in while it fell.
      if (isShowing()) return;
      if (root) root->SetActive(false);
      for (RectTransform* b : {rootUnlockDaily, rootUnlockThemes})
        if (b) b->gameObject().SetActive(false);
    });
  }
}

void Panel_Unlocking::RemapReferences(const CloneMap& map) {
  map.Remap(root);
  map.Remap(canvas);
  map.Remap(rootUnlockDaily);
  map.Remap(rootUnlockThemes);
  map.Remap(iconDaily);
  map.Remap(iconThemes);
}

namespace {

// One banner: a card with a pulsing icon, a headline and a line under it.
RectTransform* Banner(GameObject& root, const std::string& name, const char* icon,
                      const char* headline, const char* info, const Palette& theme,
                      Image** iconOut) {
  using namespace widgets;
  const Vector2 size{520, 156};
  GameObject* card = Box(root, name, {0.5f, 0}, {0, Panel_Unlocking::kHiddenY}, size);
  RoundedBack(*card, size * 2, 44, theme.colUIBack_Tutorials.WithAlpha(0.97f))->raycastTarget =
      false;
  GameObject* iconBox = Box(*card, name + "Icon", {0, 0.5f}, {20, 0}, {80, 80});
  Image* ring = RoundedBack(*iconBox, {160, 160}, 80, Color::White());
  ring->raycastTarget = false;
  GameObject* glyph = Fill(*iconBox, name + "Glyph");
  TextIn(*glyph, 46, TextAnchor::MiddleCenter, theme.colUIBack_Tutorials)->text = icon;
  *iconOut = ring;
  // The headline may take two lines in the longer languages.
  GameObject* title = Box(*card, name + "Headline", {0, 1}, {116, -14}, {size.x - 136, 66});
  Text* t = TextIn(*title, 25, TextAnchor::MiddleLeft);
  t->mirrorForRightToLeft = true;
  Localized(*title, t, headline);
  GameObject* line = Box(*card, name + "Info", {0, 1}, {116, -84}, {size.x - 136, 60});
  Text* l = TextIn(*line, 18, TextAnchor::UpperLeft, Color::White().WithAlpha(0.9f));
  l->mirrorForRightToLeft = true;
  Localized(*line, l, info);
  return card->GetComponent<RectTransform>();
}

}  // namespace

Panel_Unlocking* BuildUnlockBanner(GameObject& canvas, const Palette& theme) {
  using namespace widgets;
  GameObject* holder = Fill(canvas, "Unlocking");
  GameObject* root = Fill(*holder, "UnlockingRoot");
  auto* group = root->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;  // the level flow closes it on any release
  holder->SetActive(false);
  auto* panel = holder->AddComponent<Panel_Unlocking>();
  panel->root = root;
  panel->canvas = group;
  panel->rootUnlockDaily = Banner(*root, "UnlockDaily", "\u2600", "UNLOCK_DAILY",
                                  "UNLOCK_DAILY_INFO", theme, &panel->iconDaily);
  panel->rootUnlockThemes = Banner(*root, "UnlockThemes", "\u25D1", "UNLOCK_THEMES",
                                   "UNLOCK_THEMES_INFO", theme, &panel->iconThemes);
  holder->SetActive(true);  // wakes with every reference in place, and hides itself
  return panel;
}

}  // namespace brevant
