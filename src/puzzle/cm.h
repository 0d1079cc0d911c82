// The board camera manager: glides the camera rig to frame the current hole and zooms until the
// hole's corners sit in a band near the screen edges, and the start tile, the end tile and the
// shape in play lie in the part of the screen the interface leaves uncovered.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;
class Hole;
class Renderer;
class Shape;
class Transform;

enum class ScreenSpaceState { OutOfFrame = 0, InFrame = 1, SweetSpot = 2 };

// What of the screen the interface covers, in pixels (origin bottom left).
struct CoveredScreen {
  float top = 0, bottom = 0;  // covered right across the screen at its top and at its bottom
  std::vector<Rect> buttons;  // covered rectangles besides
};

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
  ScreenSpaceState startPointVisible = ScreenSpaceState::InFrame,
                   endPointVisible = ScreenSpaceState::InFrame,
                   currentShapeVisible = ScreenSpaceState::InFrame;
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
  // Where the start, the end and the shape in play may lie: the outer frame within the uncovered
  // band between `cover.top` and `cover.bottom`, a tile in from its edges.
  Rect keyFrame;
  bool setup = false;
  // Measures what the interface covers (the composition root wires it); nothing without it.
  std::function<CoveredScreen()> coveredScreen;
  CoveredScreen cover;  // as last measured
  // The widest view the start, the end and the shape in play may ask for, past the hole's cap.
  static constexpr float kMaxSize = 40;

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
  // As IsPositionVisible for the points that must stay uncovered: out of frame outside
  // `keyFrame` or within a tile of a covered button.
  ScreenSpaceState IsKeyPositionVisible(Vector3 worldPos);
  // Where the rig goes for an aim point: shifted so that the aim shows in the middle of the
  // uncovered band rather than the middle of the screen, and kept on the ground.
  Vector3 RigTarget(Vector3 aim) const;
  // Measures the screen and its cover again and looks where the hole's start, end and hint
  // corners and the current shape are on the screen now.
  void LookAtFrames(const Hole& hole, const Shape* shape);
  // Puts the rig over the hole's aim point and the camera at the hole's shift and at a size that
  // shows its start and end tiles uncovered and its hint area just inside the outer frame, at
  // once: a hole opens framed and at rest instead of gliding or zooming in
  // (puzzle/cm_frame_hole.cpp).
  void FrameHoleNow(const Hole& hole);
  // Forgets the frames, so the next check measures the screen and its cover again.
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
  void MeasureFrames();
  // A tile's width in pixels at the current size.
  float TilePixels() const;
};

}  // namespace brevant
