// Framing a hole at once: where the rig goes and how wide the view must be.
#include <algorithm>
#include <array>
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
  if (camShift) {
    Tween::Cancel(camShift->gameObject());
    camShift->SetLocalPosition(HoleShift(hole.hole));
  }
  const float w = static_cast<float>(Camera::screenWidth()),
              h = static_cast<float>(Camera::screenHeight());
  const Vector3 aim = AimPoint(hole.startPosition->position(), hole.endPosition->position(),
                               hole.hintBounds.center);
  cap = SizeCap(hole.hole, hole.hintBounds);
  cameraChangeSpeed = 0;
  if (w <= 0 || h <= 0) {
    camMove->SetPosition(aim);
    InvalidateFrames();
    return;
  }
  // The narrowest view, in quarter steps, in which the start and the end are in frame and clear of
  // the interface and the hint area's corners are in the outer frame (that last only up to the
  // hole's cap): the view the zoom would settle at, framed at once.
  const std::array<Vector3, 2> keys{Flatten(hole.startPosition->position()),
                                    Flatten(hole.endPosition->position())};
  auto fits = [&](float size, bool withCorners) {
    _camera->orthographicSize = size;
    MeasureFrames();
    camMove->SetPosition(RigTarget(aim));
    for (Vector3 k : keys)
      if (IsKeyPositionVisible(k) == ScreenSpaceState::OutOfFrame) return false;
    if (withCorners)
      for (Vector3 c : hole.hintCorners)
        if (IsPositionVisible(c) == ScreenSpaceState::OutOfFrame) return false;
    return true;
  };
  float size = 7;
  while (size < kMaxSize && !fits(size, size < static_cast<float>(cap))) size += 0.25f;
  // A little wider than the narrowest fit (the farthest point at 39 % of the screen from the
  // middle where the frame is at 40 %), so that the point is inside the band where the zoom
  // holds still and no rounding puts it out.
  // Below the cap the hint area decided, and the cap still holds; above it the start or the end.
  if (size > 7)
    size = std::min(size * 0.40f / 0.39f,
                    size < static_cast<float>(cap) ? static_cast<float>(cap) : kMaxSize);
  fits(std::min(size, kMaxSize), false);
  // What the zoom sees from the first frame is this framing, not what an earlier view left.
  InvalidateFrames();
  LookAtFrames(hole, Board::inst ? Board::inst->currentShape : nullptr);
  sinceLook = 0;
}

}  // namespace brevant
