// The floating labels' rise and fade, their pool, and the template they are copied from.
#include "ui/panels/panel_score_pickup.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/color_palette.h"
#include "puzzle/cm.h"
#include "ui/text/lm_localization.h"
#include "ui/widgets/screen_widgets.h"

namespace brevant {

void ScorePickup::StartProcess(Vector3 target, const std::string& displayText, Color textColor,
                               float speed, float fadeTime, int scale) {
  if (_backImage)
    _backImage->color = ColorPalette::Current().colUIBack_Corners.WithAlpha(_backImage->color.a);
  worldTarget = target;
  startTime = scene().time().unscaledTime;
  if (uiText) {
    uiText->text = displayText;
    uiText->color = textColor;
    uiText->fontSize = scale;
    uiText->font = nullptr;  // the language's own
  }
  gameObject().SetActive(true);
  fadeT = fadeTime;
  endTime = startTime + static_cast<double>(fadeTime) + 5;
  speedMulti = speed;
  startedFade = false;
  Place();
  if (_canvasGroup) {
    Tween::CancelComponent(*_canvasGroup);
    _canvasGroup->alpha = 0;
    Tween::Alpha(*_canvasGroup, 1, 0.2f).SetUnscaled(true);
  }
}

void ScorePickup::Place() {
  if (!CM::inst || !CM::inst->_camera) return;
  const Vector3 s = CM::inst->_camera->WorldToScreenPoint(worldTarget);
  pos = {s.x, s.y, 0};
  if (auto* r = gameObject().GetComponent<RectTransform>()) r->SetScreenPosition({s.x, s.y});
}

void ScorePickup::Update() {
  const FrameTime& clock = scene().time();
  worldTarget.y += speedMulti * clock.unscaledDeltaTime;
  Place();
  const double now = clock.unscaledTime;
  if (!startedFade && now - startTime > static_cast<double>(fadeT)) {
    startedFade = true;
    if (_canvasGroup) {
      Tween::CancelComponent(*_canvasGroup);
      Tween::Alpha(*_canvasGroup, 0, fadeT).SetUnscaled(true);
    }
    endTime = now + static_cast<double>(fadeT);
  }
  if ((uiText && uiText->color.a <= 0) || now > endTime) {
    gameObject().SetActive(false);
    if (Panel_ScorePickup::inst) Panel_ScorePickup::inst->ReturnToPool(this);
  }
}

void ScorePickup::RemapReferences(const CloneMap& map) {
  map.Remap(_canvasGroup);
  map.Remap(_backImage);
  map.Remap(uiText);
}

void Panel_ScorePickup::Awake() { inst = this; }

void Panel_ScorePickup::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void Panel_ScorePickup::DeployScorePickup(Vector3 pos, const std::string& text, Color textColour,
                                          float moveSpeedMultiplier, float fadeTime, int scale) {
  deployed.push_back({pos, text, textColour, moveSpeedMultiplier, fadeTime, scale});
  if (!templatePickup) return;
  if (pooledPickups.empty()) {
    GameObject& t = templatePickup->gameObject();
    GameObject* copy = scene().Instantiate(t, t.transform().parent());
    if (auto* sp = copy->GetComponent<ScorePickup>()) pooledPickups.push_back(sp);
  }
  if (pooledPickups.empty()) return;
  ScorePickup* sp = pooledPickups.front();
  pooledPickups.erase(pooledPickups.begin());
  activePickups.push_back(sp);
  sp->StartProcess(pos, text, textColour, moveSpeedMultiplier, fadeTime, scale);
}

void Panel_ScorePickup::DeployScorePickupLocalised(Vector3 pos, const std::string& key,
                                                   Color textColour, float moveSpeedMultiplier,
                                                   float fadeTime, int scale) {
  DeployScorePickup(pos, LMLocalization::GetLocalizedStringRaw(key), textColour,
                    moveSpeedMultiplier, fadeTime, scale);
}

void Panel_ScorePickup::ReturnToPool(ScorePickup* sp) {
  std::erase(activePickups, sp);
  if (std::find(pooledPickups.begin(), pooledPickups.end(), sp) == pooledPickups.end())
    pooledPickups.push_back(sp);
}

void Panel_ScorePickup::RemapReferences(const CloneMap& map) {
  map.Remap(templatePickup);
  map.RemapAll(pooledPickups);
  map.RemapAll(activePickups);
}

Panel_ScorePickup* BuildScorePickups(GameObject& canvas) {
  using namespace widgets;
  GameObject* layer = Fill(canvas, "ScorePickups");
  auto* panel = layer->AddComponent<Panel_ScorePickup>();
  const Vector2 size{96, 56};
  GameObject* label = Box(*layer, "ScorePickup", {0, 0}, {0, 0}, size);
  label->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  auto* group = label->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Image* back = RoundedBack(*label, size * 2, 56, Color::White().WithAlpha(0.85f));
  back->raycastTarget = false;
  GameObject* text = Fill(*label, "ScorePickupText", 4);
  auto* pickup = label->AddComponent<ScorePickup>();
  pickup->_canvasGroup = group;
  pickup->_backImage = back;
  pickup->uiText = TextIn(*text, 18, TextAnchor::MiddleCenter);
  pickup->uiText->wrap = false;
  label->SetActive(false);
  panel->templatePickup = pickup;
  return panel;
}

}  // namespace brevant
