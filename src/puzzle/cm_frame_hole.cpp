// Framing a hole at once: where the rig goes and how wide the view must be.
#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/board.h"
#include "puzzle/cm.h"
#include "puzzle/hole.h"

namespace brevant {

void CM::FrameHoleNow(const Hole& hole) {
  if (!_camera || !camMove || !hole.startPosition || !hole.endPosition) return;
  camMove->SetPosition(AimPoint(hole.startPosition->position(), hole.endPosition->position(),
                                hole.hintBounds.center));
  if (camShift) {
    Tween::Cancel(camShift->gameObject());
    camShift->SetLocalPosition(HoleShift(hole.hole));
  }
  const float w = static_cast<float>(Camera::screenWidth()),
              h = static_cast<float>(Camera::screenHeight());
  if (w <= 0 || h <= 0) return;
  // An orthographic view scales every offset from the screen's centre by 1 / size: the size
  // that brings the farthest point just inside the outer frame (39 % of the screen from the
  // centre, the frame at 40 %), inside the band where the zoom holds still. On the frame itself a
  // rounding would put it out and the view would start to widen.
  constexpr float kFramed = 0.39f;
  const float size = _camera->orthographicSize;
  float needed = 0;
  std::vector<Vector3> points(hole.hintCorners.begin(), hole.hintCorners.end());
  points.push_back(Flatten(hole.startPosition->position()));
  points.push_back(Flatten(hole.endPosition->position()));
  for (Vector3 p : points) {
    Vector3 s = _camera->WorldToScreenPoint(p);
    needed = std::max({needed, size * std::abs(s.x - w / 2) / (kFramed * w),
                       size * std::abs(s.y - h / 2) / (kFramed * h)});
  }
  cap = SizeCap(hole.hole, hole.hintBounds);
  _camera->orthographicSize = std::clamp(needed, 7.0f, static_cast<float>(cap));
  cameraChangeSpeed = 0;
  // What the zoom sees from the first frame is this framing, not what an earlier view left.
  InvalidateFrames();
  LookAtFrames(hole, Board::inst ? Board::inst->currentShape : nullptr);
  sinceLook = 0;
}

}  // namespace brevant
