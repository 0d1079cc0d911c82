// Board camera framing: aim, glide, zoom band and the background fit.
#include "puzzle/cm.h"

#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween_engine.h"
#include "presentation/color_palette.h"
#include "puzzle/board.h"
#include "puzzle/hole.h"
#include "puzzle/shape.h"
#include "puzzle/vocabulary.h"

namespace brevant {

// Frames the current hole by easing the camera's mover towards a weighted aim point and by growing
// or shrinking the orthographic size. Update samples the visibility of the hint corners and the
// current shape every fifth frame and keeps the results in fields, which the zoom reads on the
// frames between. The background quad is rescaled when the size differs from the last one fitted,
// and its colours follow the palette's change event.
CM* CM::inst = nullptr;

void CM::Awake() {
  inst = this;
  if (_camera) {
    const Transform& ct = _camera->transform();
    // Sits 5 units beyond the near plane along the view, so it is not clipped; a near plane of 0.3
    // puts it 5.3 units away.
    transform().SetPosition(ct.position() + ct.forward() * (_camera->nearClipPlane + 5));
  }
}

void CM::OnEnable() {
  ColorPalette::onChangedPallete.Add(this, [this] { SetColours(); });
}

void CM::OnDisable() { ColorPalette::onChangedPallete.Remove(this); }

void CM::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void CM::RemapReferences(const CloneMap& map) {
  map.Remap(_camera);
  map.Remap(camMove);
  map.Remap(camShift);
  map.Remap(camMesh);
  map.Remap(camMeshRenderer);
}

Vector3 CM::Flatten(Vector3 v) const { return brevant::Flatten(v); }

Vector3 CM::HoleShift(int hole) {
  if (hole == 1) return {-6, 9, -6};
  if (hole == 2) return {-6, 8, -6};
  return {-6, 7, -6};
}

void CM::SetHoleShift(int hole) {
  if (!camShift) return;
  // A glide still running from an earlier hole would compete for the same local position.
  Tween::Cancel(camShift->gameObject());
  Tween::MoveLocal(camShift->gameObject(), HoleShift(hole), 0.5f).SetEase(Ease::OutQuad);
}

void CM::SetColours() {
  if (!camMeshRenderer || !camMeshRenderer->material()) return;
  const Palette& p = ColorPalette::Current();
  Material& m = *camMeshRenderer->material();
  // While the game is still loading there is nothing to fade from.
  if (ColorPalette::ChangesAtOnce()) {
    // A fade still in progress would overwrite the colours set below.
    Tween::Cancel(m);
    m.SetColor("_Color", p.colGradientTop);
    m.SetColor("_FogColor", p.colGradientBottom);
    return;
  }
  Tween::MaterialColor(m, "_Color", p.colGradientTop, 0.5f);
  Tween::MaterialColor(m, "_FogColor", p.colGradientBottom, 0.5f);
}

void CM::MeasureFrames() {
  const float w = static_cast<float>(Camera::screenWidth()),
              h = static_cast<float>(Camera::screenHeight());
  cover = coveredScreen ? coveredScreen() : CoveredScreen{};
  const float bottom = std::clamp(cover.bottom, 0.0f, h), top = std::clamp(cover.top, 0.0f, h);
  const float open = std::max(h - top - bottom, 0.0f);
  // The inner frame is the middle of the uncovered band; the outer one, for the hole's corners,
  // the screen but a tenth at each edge (the corners may pass under the interface's bands).
  sweetMin = {0.2f * w, bottom + 0.3f * open, 0.6f * w, 0.4f * open};
  sweetMax = {0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h};
  const float inset = TilePixels();
  keyFrame = sweetMax.Intersect({inset, bottom + inset, w - 2 * inset, open - 2 * inset});
  setup = true;
}

float CM::TilePixels() const {
  if (!_camera || _camera->orthographicSize <= 0) return 0;
  return static_cast<float>(Camera::screenHeight()) / (2 * _camera->orthographicSize);
}

ScreenSpaceState CM::IsPositionVisible(Vector3 worldPos) {
  if (!_camera) return ScreenSpaceState::InFrame;
  if (!setup) MeasureFrames();
  Vector3 s = _camera->WorldToScreenPoint(worldPos);
  if (sweetMin.Contains(s.x, s.y)) return ScreenSpaceState::InFrame;
  if (!sweetMax.Contains(s.x, s.y)) return ScreenSpaceState::OutOfFrame;
  return ScreenSpaceState::SweetSpot;
}

ScreenSpaceState CM::IsKeyPositionVisible(Vector3 worldPos) {
  if (!_camera) return ScreenSpaceState::InFrame;
  if (!setup) MeasureFrames();
  const Vector3 s = _camera->WorldToScreenPoint(worldPos);
  if (!keyFrame.Contains(s.x, s.y)) return ScreenSpaceState::OutOfFrame;
  const float tile = TilePixels();
  for (const Rect& b : cover.buttons)
    if (Rect{b.x - tile, b.y - tile, b.width + 2 * tile, b.height + 2 * tile}.Contains(s.x, s.y))
      return ScreenSpaceState::OutOfFrame;
  return sweetMin.Contains(s.x, s.y) ? ScreenSpaceState::InFrame : ScreenSpaceState::SweetSpot;
}

Vector3 CM::RigTarget(Vector3 aim) const {
  if (!_camera || (cover.top == cover.bottom)) return aim;
  const float h = static_cast<float>(Camera::screenHeight());
  if (h <= 0) return aim;
  // The uncovered band's middle lies (bottom - top) / 2 pixels above the screen's; the camera
  // moves the other way by as many world units, slid along its line of sight back onto the
  // ground (which an orthographic view does not see).
  const float up = (cover.bottom - cover.top) / 2 * (2 * _camera->orthographicSize / h);
  const Transform& ct = _camera->transform();
  Vector3 shift = ct.up() * -up;
  const Vector3 view = ct.forward();
  if (std::abs(view.y) > 1e-4f) shift = shift - view * (shift.y / view.y);
  return aim + shift;
}

void CM::LookAtFrames(const Hole& hole, const Shape* shape) {
  MeasureFrames();  // the interface slides in and out, and the tile's size changes with the zoom
  for (size_t i = 0; i < 4; ++i) boundsBRPointVisible[i] = IsPositionVisible(hole.hintCorners[i]);
  startPointVisible = hole.startPosition
                          ? IsKeyPositionVisible(Flatten(hole.startPosition->position()))
                          : ScreenSpaceState::InFrame;
  endPointVisible = hole.endPosition ? IsKeyPositionVisible(Flatten(hole.endPosition->position()))
                                     : ScreenSpaceState::InFrame;
  currentShapeVisible =
      shape ? IsKeyPositionVisible(shape->transform().position()) : ScreenSpaceState::InFrame;
}

// The result weighs start 0.2025, end 0.2475 and hint centre 0.55. On one axis, start 0, end 10
// and centre 4 give 5.5 after the first blend and 4.675 after the second.
Vector3 CM::AimPoint(Vector3 start, Vector3 end, Vector3 hintCentre) {
  Vector3 p = LerpUnclamped(brevant::Flatten(start), brevant::Flatten(end), 0.55f);
  return LerpUnclamped(p, brevant::Flatten(hintCentre), 0.55f);
}

// The largest size the zoom may reach, from 13 to 20. Hole 60 with hints 20 by 24 starts at 14;
// the longer side plus 3 is 27, which adds 3 for a cap of 17.
int CM::SizeCap(int hole, const Bounds& hintBounds) {
  int c = hole > 100 ? 15 : hole > 50 ? 14 : 13;
  Vector3 size = hintBounds.size();
  float e = std::max(size.x, size.z) + 3;
  if (e > 30) c += 5;
  else if (e > 28) c += 4;
  else if (e > 25) c += 3;
  else if (e > 22) c += 2;
  else if (e > 20) c += 1;
  return c;
}

void CM::FitBackground() {
  if (!_camera || !camMesh) return;
  float h = static_cast<float>(Camera::screenHeight());
  // Guards the division below. Returning early also leaves oldOrth alone, so Update tries the fit
  // again next frame.
  if (h <= 0) return;
  float size = _camera->orthographicSize;
  float aspect = static_cast<float>(Camera::screenWidth()) / h;
  // The orthographic size is half the view's height: size 10 at an aspect of 1.5 needs a quad 30
  // wide and 20 high.
  camMesh->SetLocalScale({2 * size * aspect, 2 * size, 1});
  oldOrth = size;
}

void CM::Update() {
  if (!_camera) return;
  // Refit whenever the size changed or a resize invalidated the fit.
  if (_camera->orthographicSize != oldOrth) FitBackground();
  Board* board = Board::inst;
  if (!board || board->state == GameState::Logo || !board->currentHole) return;
  Hole& hole = *board->currentHole;
  if (!hole.startPosition || !hole.endPosition || board->draggingShape) return;

  float dt = Time::deltaTime();
  Vector3 aim = AimPoint(hole.startPosition->position(), hole.endPosition->position(),
                         hole.hintBounds.center);
  board->idealCamTarget = aim;
  if (camMove) {
    float rate = board->switchingModes ? 5.0f : board->currentShape ? 0.5f : 2.0f;
    const Vector3 target = RigTarget(aim);
    camMove->SetPosition(Application::reducedMotion ? target
                                                    : Lerp(camMove->position(), target, dt * rate));
  }

  // Looked at on game time, not on a frame count: the zoom below reacts to what it saw, and how
  // far it overshoots must not depend on the frame rate. A hair of tolerance keeps the fifth of
  // five 1/60 s steps on time despite float sums.
  sinceLook += dt;
  if (sinceLook + 1e-5f >= kLookInterval) {
    sinceLook = sinceLook - kLookInterval > kLookInterval ? 0 : sinceLook - kLookInterval;
    LookAtFrames(hole, board->currentShape);
  }

  GameState st = board->state;
  if (st != GameState::Prepare && st != GameState::Intro && st != GameState::Setup &&
      st != GameState::Playing)
    return;
  cap = SizeCap(hole.hole, hole.hintBounds);
  const float size = _camera->orthographicSize;
  // The start, the end and the shape in play must show, past the hole's cap if need be; the
  // hint area's corners widen the view only up to the cap.
  bool keyOut = false, anySweet = false, cornerOut = false;
  for (ScreenSpaceState s : {startPointVisible, endPointVisible, currentShapeVisible}) {
    keyOut |= s == ScreenSpaceState::OutOfFrame;
    anySweet |= s == ScreenSpaceState::SweetSpot;
  }
  for (ScreenSpaceState s : boundsBRPointVisible) {
    cornerOut |= s == ScreenSpaceState::OutOfFrame;
    anySweet |= s == ScreenSpaceState::SweetSpot;
  }
  const bool widen = keyOut || (cornerOut && size < static_cast<float>(cap));
  float wanted = widen ? camZoomSpeed : (anySweet || cornerOut) ? 0.0f : -camZoomSpeed;
  cameraChangeSpeed = brevant::Lerp(cameraChangeSpeed, wanted, dt);
  const float widest = keyOut ? kMaxSize : std::max(static_cast<float>(cap), size);
  _camera->orthographicSize = Clamp(size + cameraChangeSpeed * dt, 7.0f, widest);
}

}  // namespace brevant
