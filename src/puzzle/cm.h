// The board camera manager: glides the camera rig to frame the current hole and zooms until the
// hole's corners and the current shape sit in a band near the screen edges.
#pragma once

#include <array>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;
class Hole;
class Renderer;
class Shape;
class Transform;

enum class ScreenSpaceState { OutOfFrame = 0, InFrame = 1, SweetSpot = 2 };

class CM : public ComponentOf<CM> {
 public:
  static CM* inst;

  Camera* _camera = nullptr;
  Transform* camMove = nullptr;   // rig root gliding over the board
  Transform* camShift = nullptr;  // the camera's offset from the rig root
  Transform* camMesh = nullptr;   // background quad in front of the camera
  Renderer* camMeshRenderer = nullptr;
  float camZoomSpeed = 3;
  float cameraChangeSpeed = 0;
  ScreenSpaceState currentShapeVisible = ScreenSpaceState::InFrame;
  std::array<ScreenSpaceState, 4> boundsBRPointVisible{
      ScreenSpaceState::InFrame, ScreenSpaceState::InFrame, ScreenSpaceState::InFrame,
      ScreenSpaceState::InFrame};
  float oldOrth = -1;
  int cap = 12;
  // How often the corners and the shape are looked at again, in game seconds: five frames at
  // 60 Hz, and the same twelve times a second at any frame rate, so the zoom settles alike.
  static constexpr float kLookInterval = 5.0f / 60;
  float sinceLook = kLookInterval;  // the first update looks at once
  Rect sweetMin, sweetMax;
  bool setup = false;

  void Awake() override;
  // Follows the theme while enabled.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void RemapReferences(const CloneMap& map) override;

  // Raises the view for the first holes: the camera's offset from the rig for that hole number.
  void SetHoleShift(int hole);
  static Vector3 HoleShift(int hole);
  void SetColours();
  ScreenSpaceState IsPositionVisible(Vector3 worldPos);
  // Looks where the hole's hint corners and the current shape are on the screen now.
  void LookAtFrames(const Hole& hole, const Shape* shape);
  // Puts the rig over the hole's aim point and the camera at the hole's shift and at a size that
  // shows its start tile, end tile and hint area just inside the outer frame, at once: a hole
  // opens framed and at rest instead of gliding or zooming in (puzzle/cm_frame_hole.cpp).
  void FrameHoleNow(const Hole& hole);
  // Forgets the frames, so the next check measures the screen again (after a resize).
  void InvalidateFrames() {
    setup = false;
    oldOrth = -1;
  }
  Vector3 Flatten(Vector3 v) const;

  // The point between the start and end cells and the hint area's centre the rig glides to.
  static Vector3 AimPoint(Vector3 start, Vector3 end, Vector3 hintCentre);
  // The largest orthographic size for a hole number and its hint area.
  static int SizeCap(int hole, const Bounds& hintBounds);

 private:
  void FitBackground();
};

}  // namespace brevant
