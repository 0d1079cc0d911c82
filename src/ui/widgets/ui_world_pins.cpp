// Floating texts over the 3D scene and the flashers' pulse.
#include "ui/widgets/ui_world_pins.h"

#include "platform/math/mathf.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace brevant {
namespace {

Vector2 ScreenPoint(const Camera& camera, Vector3 world) {
  Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace

float FlashAlpha(double time) { return PingPong(static_cast<float>(2 * time), 1) + 0.3f; }

void UITextPosition::ShowScore(Vector3 target, const std::string& score, int fontSize, float alpha,
                               bool flash) {
  worldTarget = target;
  if (_camera && _rect) _rect->SetScreenPosition(ScreenPoint(*_camera, target));
  if (uiText) {
    uiText->text = score;
    uiText->fontSize = fontSize;
    uiText->color = Color::White().WithAlpha(flash ? 1.0f : 0.0f);
  }
  gameObject().SetActive(true);
  if (uiText) Tween::GraphicColor(*uiText, Color::White().WithAlpha(alpha), 1);
}

void UITextPosition::SetWorldTarget() { worldTarget = transform().position(); }

void UITextPosition::Update() {
  if (!_camera || !_rect) return;
  _rect->SetScreenPosition(ScreenPoint(*_camera, worldTarget));
  float dt = scene().time().deltaTime;
  // Smaller while the camera is zoomed out past its usual size.
  float s = Clamp(1 - 5 * dt * (_camera->orthographicSize - 8), 0.7f, 1);
  Vector3 now = _rect->transform().localScale();
  _rect->transform().SetLocalScale(Lerp(now, Vector3{s, s, s}, dt));
}

void UITextPosition::RemapReferences(const CloneMap& map) {
  map.Remap(_camera);
  map.Remap(_rect);
  map.Remap(uiText);
}

void UIHelpFlasher::Update() {
  if (flasher) flasher->color = Color::White().WithAlpha(FlashAlpha(scene().time().time));
}

}  // namespace brevant
