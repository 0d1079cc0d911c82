// Pinning UI rectangles over world points.
#include "ui/widgets/ui_position.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace brevant {

void UIPosition::SetTarget(const Transform* t) {
  pinned_ = t != nullptr;
  if (t) ground_ = {t->position().x, 0, t->position().z};
}

void UIPosition::RemapReferences(const CloneMap& map) {
  map.Remap(_camera);
  map.Remap(_rect);
  map.RemapAll(flashers);
}

void UIPosition::Update() {
  Place();
  if (flashers.empty()) return;
  // PingPong(2t, 1) + 0.3: from 0.3 to 1.3 and back every second.
  const double m = std::fmod(2 * Time::time(), 2.0);
  const float alpha = static_cast<float>(1 - std::abs(m - 1)) + 0.3f;
  for (Image* f : flashers)
    if (f) f->color = Color::White().WithAlpha(alpha);
}

void UIPosition::Place() {
  if (!pinned_ || !_camera || !_rect) return;
  const Vector3 screen =
      _camera->WorldToScreenPoint({ground_.x + _offsetWorld.x, _offsetWorld.y, ground_.z});
  const Canvas* canvas = _rect->canvas();
  const float scale = canvas ? canvas->scaleFactor() : 1;
  _rect->anchorMin = _rect->anchorMax = {0, 0};
  _rect->anchoredPosition = {screen.x / scale, screen.y / scale};
}

}  // namespace brevant
