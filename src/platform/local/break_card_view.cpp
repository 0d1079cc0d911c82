// Building and running the break card.
#include "platform/local/break_card_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/input/input_state.h"
#include "platform/local/local_rewarded_video.h"
#include "platform/physics/layers.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant {
namespace {

// Above the boot screen and every panel.
constexpr int kCardSortingOrder = 100;
// The same width serves the track and the full fill, and Build copies it to barWidth, from which
// Refresh works out what is left of the bar.
constexpr float kBarWidth = 320;

RectTransform* Placed(Scene& scene, const char* name, Transform* parent, Vector2 anchor,
                      Vector2 size) {
  auto* r = scene.CreateObject(name, parent)->AddComponent<RectTransform>();
  r->anchorMin = r->anchorMax = anchor;
  r->sizeDelta = size;
  return r;
}

Text* Label(RectTransform& r, const char* key, int size, Color color, BreakCardView& view) {
  auto* t = r.gameObject().AddComponent<Text>();
  t->text = key;
  if (*key) view.keyedTexts.emplace_back(t, key);
  t->fontSize = size;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = color;
  return t;
}

}  // namespace

BreakCardView* BreakCardView::Build(Scene& scene, LocalRewardedVideo& video, Color backdrop,
                                    Color accent) {
  GameObject* canvasObject = scene.CreateObject("BreakCard");
  canvasObject->layer = Layers::NameToLayer("UI");
  canvasObject->AddComponent<Canvas>()->sortingOrder = kCardSortingOrder;
  canvasObject->AddComponent<RectTransform>();
  auto* view = canvasObject->AddComponent<BreakCardView>();
  view->video = &video;

  GameObject* root = scene.CreateObject("Card", &canvasObject->transform());
  root->AddComponent<RectTransform>()->Stretch();
  root->AddComponent<Image>()->color = backdrop.WithAlpha(0.96f);
  view->root = root;
  view->group = root->AddComponent<CanvasGroup>();
  Transform* card = &root->transform();

  const Color white = Color::White();
  Label(*Placed(scene, "Title", card, {0.5f, 0.72f}, {500, 60}), "BREAK_TITLE", 40, white, *view);
  Label(*Placed(scene, "Promise", card, {0.5f, 0.655f}, {500, 40}), "BREAK_PROMISE", 20,
        white.WithAlpha(0.75f), *view);
  view->secondsText =
      Label(*Placed(scene, "Seconds", card, {0.5f, 0.5f}, {300, 160}), "", 128, white, *view);

  RectTransform* track = Placed(scene, "Track", card, {0.5f, 0.37f}, {kBarWidth, 10});
  track->gameObject().AddComponent<Image>()->color = white.WithAlpha(0.15f);
  view->barFill = Placed(scene, "Fill", &track->transform(), {0, 0.5f}, {kBarWidth, 10});
  view->barFill->pivot = {0, 0.5f};
  view->barFill->gameObject().AddComponent<Image>()->color = accent.WithAlpha(1);
  view->barWidth = kBarWidth;

  Label(*Placed(scene, "Warning", card, {0.5f, 0.3f}, {500, 40}), "BREAK_WARNING", 20,
        white.WithAlpha(0.6f), *view);
  view->closeLabel = Placed(scene, "Close", card, {1, 1}, {170, 56});
  view->closeLabel->pivot = {1, 1};
  view->closeLabel->anchoredPosition = {-16, -16};
  view->closeLabel->gameObject().AddComponent<Image>()->color = white.WithAlpha(0.12f);
  Label(*Placed(scene, "CloseText", &view->closeLabel->transform(), {0.5f, 0.5f}, {170, 56}),
        "BREAK_CLOSE", 22, white.WithAlpha(0.9f), *view);
  root->SetActive(false);
  return view;
}

void BreakCardView::RemapReferences(const CloneMap& map) {
  map.Remap(root);
  map.Remap(group);
  map.Remap(secondsText);
  map.Remap(barFill);
  map.Remap(closeLabel);
  for (auto& [text, key] : keyedTexts) map.Remap(text);
}

void BreakCardView::Update() {
  if (!video) return;
  const float dt = scene().time().unscaledDeltaTime;
  if (video->IsShowing()) {
    const InputState& input = GameInput();
    const PointerState& p = input.pointer();
    const bool closeClicked =
        p.down && closeLabel && closeLabel->ScreenRect().Contains(p.position.x, p.position.y);
    if (input.GetKeyUp(kBackKey) || closeClicked) video->Close();
    else video->Advance(dt);
  }
  const bool showing = video->IsShowing();
  shownFor_ = showing ? shownFor_ + dt : 0;
  Refresh();
  if (showing && whileShowing) whileShowing();
  if (!showing && wasShowing_ && onHidden) onHidden();
  wasShowing_ = showing;
}

void BreakCardView::Refresh() {
  const bool showing = video->IsShowing();
  if (root && root->activeSelf() != showing) {
    root->SetActive(showing);
    if (showing && localize)
      for (auto& [text, key] : keyedTexts) text->text = localize(key);
  }
  if (!showing) return;
  if (group) group->alpha = std::min(1.0f, shownFor_ / kFadeSeconds);
  if (secondsText)
    secondsText->text = std::to_string(static_cast<int>(std::ceil(video->SecondsLeft())));
  const float full = video->BreakSeconds();
  if (barFill) barFill->sizeDelta.x = barWidth * (full > 0 ? video->SecondsLeft() / full : 0);
}

}  // namespace brevant
