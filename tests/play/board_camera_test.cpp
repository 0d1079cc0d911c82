// The board camera manager following a hole: glide rates, the zoom band and its limits, the
// background fit, and standing still while a shape is dragged.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/camera.h"
#include "puzzle/board_fixture.h"
#include "puzzle/cm.h"

namespace brevant {
namespace {

struct CameraBoard : test::Board {
  CM* cm = nullptr;
  Camera* cam = nullptr;
  Transform* rig = nullptr;
  Transform* background = nullptr;

  explicit CameraBoard(int w = 540, int h = 960) {
    Camera::SetScreenSize(w, h);
    hole->hole = 10;
    hole->startPosition->SetPosition({0, 0, 0});
    hole->endPosition->SetPosition({4, 0, 6});
    hole->hintBounds = Bounds({2, 0, 3}, {5, 1, 7});
    Vector3 lo = hole->hintBounds.min(), hi = hole->hintBounds.max();
    hole->hintCorners = {Vector3{lo.x, 0, hi.z}, Vector3{hi.x, 0, hi.z}, Vector3{lo.x, 0, lo.z},
                         Vector3{hi.x, 0, lo.z}};
    rig = &scene.CreateObject("CamMove")->transform();
    Transform* shift = &scene.CreateObject("CamShift", rig)->transform();
    shift->SetLocalPosition({-6, 7, -6});
    GameObject* camObj = scene.CreateObject("BoardCamera", shift);
    camObj->transform().SetLocalRotation(Quaternion::LookRotation({6, -7, 6}));
    cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 10;
    background = &scene.CreateObject("Backdrop", &camObj->transform())->transform();
    GameObject* mgr = scene.CreateObject("CM");
    cm = mgr->AddComponent<CM>();
    cm->_camera = cam;
    cm->camMove = rig;
    cm->camShift = shift;
    cm->camMesh = background;
    lm->state = GameState::Playing;
  }
};

TEST(BoardCameraFollow, GlidesFasterWithoutACurrentShape) {
  for (bool withShape : {false, true}) {
    CameraBoard b;
    if (withShape) b.Dropped({{0, 0, 0}}, 0, 0);
    b.Frames(1);
    Vector3 aim = CM::AimPoint({0, 0, 0}, {4, 0, 6}, b.hole->hintBounds.center);
    EXPECT_TRUE(b.lm->idealCamTarget == aim);
    float rate = withShape ? 0.5f : 2.0f;
    Vector3 expected = aim * (rate / 60.0f);
    EXPECT_NEAR(b.rig->position().x, expected.x, 1e-4f) << withShape;
    EXPECT_NEAR(b.rig->position().z, expected.z, 1e-4f) << withShape;
  }
}

TEST(BoardCameraFollow, ClosesInToTheBandButNeverBelowSevenAndWidensUpToTheCap) {
  CameraBoard b;
  b.rig->SetPosition(CM::AimPoint({0, 0, 0}, {4, 0, 6}, b.hole->hintBounds.center));
  b.cam->orthographicSize = 13;  // the hole's cap: every corner well inside the inner frame
  b.Seconds(20);
  float settled = b.cam->orthographicSize;
  EXPECT_LT(settled, 13.0f);
  EXPECT_GE(settled, 7.0f);
  // Some corner must now sit in the band between the frames (or the size hit its floor).
  bool inBand = false;
  for (Vector3 c : b.hole->hintCorners)
    inBand |= b.cm->IsPositionVisible(c) == ScreenSpaceState::SweetSpot;
  EXPECT_TRUE(inBand || settled == 7.0f);

  // A hint area far larger than the view: every corner is out of frame, the view widens to the
  // hole's cap and stops there.
  b.hole->hintBounds = Bounds({2, 0, 3}, {60, 1, 60});
  Vector3 lo = b.hole->hintBounds.min(), hi = b.hole->hintBounds.max();
  b.hole->hintCorners = {Vector3{lo.x, 0, hi.z}, Vector3{hi.x, 0, hi.z}, Vector3{lo.x, 0, lo.z},
                         Vector3{hi.x, 0, lo.z}};
  b.Seconds(30);
  EXPECT_EQ(b.cm->cap, 13 + 5);
  EXPECT_FLOAT_EQ(b.cam->orthographicSize, 18.0f);
}

TEST(BoardCameraFollow, AGlideAndAZoomComeToAnExactStopOnceTheRestWouldNotShow) {
  // With a shape in the hand the glide is the slowest: it eases out for ever unless it ends
  // once the distance left is under a twentieth of a pixel.
  CameraBoard b;
  b.Dropped({{0, 0, 0}}, 0, 0);
  const Vector3 aim = CM::AimPoint({0, 0, 0}, {4, 0, 6}, b.hole->hintBounds.center);
  b.Seconds(30);
  EXPECT_EQ(b.rig->position().x, aim.x);
  EXPECT_EQ(b.rig->position().z, aim.z);
  EXPECT_EQ(b.cm->cameraChangeSpeed, 0.0f);
  const float size = b.cam->orthographicSize;
  b.Frames(10);
  EXPECT_EQ(b.cam->orthographicSize, size) << "the zoom has stopped, not slowed";
  // Five seconds in, it is still on its way: the stop cuts nothing a player could see.
  CameraBoard early;
  early.Dropped({{0, 0, 0}}, 0, 0);
  early.Seconds(5);
  EXPECT_GT((early.rig->position() - aim).Magnitude(), 0.05f);
}

// The zoom looks at the corners on game time, so where it settles does not depend on how many
// frames a second the machine draws (a browser at 60 Hz, a desktop at 30 or 144).
TEST(BoardCameraFollow, SettlesAtTheSameSizeAtAnyFrameRate) {
  std::vector<float> settled;
  for (float hz : {30.0f, 60.0f, 144.0f}) {
    CameraBoard b;
    b.rig->SetPosition(CM::AimPoint({0, 0, 0}, {4, 0, 6}, b.hole->hintBounds.center));
    b.cam->orthographicSize = 13;  // closes in from the cap
    b.Frames(static_cast<int>(20 * hz), 1 / hz);
    settled.push_back(b.cam->orthographicSize);
  }
  EXPECT_LT(settled[1], 13.0f);
  EXPECT_NEAR(settled[0], settled[1], 0.05f);
  EXPECT_NEAR(settled[2], settled[1], 0.05f);
}

// A hole framed at once is at rest: nothing glides or zooms after it, whatever the view showed
// before, so two machines that open the same hole show the same picture.
TEST(BoardCameraFollow, AHoleFramedAtOnceStaysAsFramed) {
  CameraBoard b;
  b.rig->SetPosition(CM::AimPoint({0, 0, 0}, {4, 0, 6}, b.hole->hintBounds.center));
  b.cam->orthographicSize = 13;
  b.Frames(7);  // the zoom has looked at the old view and is closing in
  ASSERT_LT(b.cm->cameraChangeSpeed, 0.0f);
  b.cm->FrameHoleNow(*b.hole);
  const float framed = b.cam->orthographicSize;
  const Vector3 rig = b.rig->position();
  b.Seconds(5);
  EXPECT_FLOAT_EQ(b.cam->orthographicSize, framed);
  EXPECT_TRUE(b.rig->position() == rig);
  bool inBand = false;
  for (Vector3 c : b.hole->hintCorners) {
    ScreenSpaceState seen = b.cm->IsPositionVisible(c);
    EXPECT_NE(seen, ScreenSpaceState::OutOfFrame);
    inBand |= seen == ScreenSpaceState::SweetSpot;
  }
  EXPECT_TRUE(inBand || framed == 7.0f);
}

TEST(BoardCameraFollow, StandsStillWhileAShapeIsDragged) {
  CameraBoard b;
  b.lm->draggingShape = b.Standing(*b.Template({{0, 0, 0}}), 0, 0);
  b.Frames(30);
  EXPECT_TRUE(b.rig->position() == Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(b.cam->orthographicSize, 10.0f);
}

TEST(BoardCameraFollow, BackgroundFillsTheViewAndRefitsOnResize) {
  CameraBoard b(960, 480);  // 2:1
  b.Frames(1);
  EXPECT_NEAR(b.background->localScale().x, 40.0f, 1e-3f);
  EXPECT_NEAR(b.background->localScale().y, 20.0f, 1e-3f);
  // The window changes shape with the size unchanged: the fit follows once invalidated.
  b.lm->state = GameState::Logo;  // hold the zoom still
  Camera::SetScreenSize(480, 960);
  b.cm->InvalidateFrames();
  b.Frames(1);
  float size = b.cam->orthographicSize;
  EXPECT_NEAR(b.background->localScale().x, size, 1e-4f);
  EXPECT_NEAR(b.background->localScale().y, 2 * size, 1e-4f);
}

}  // namespace
}  // namespace brevant
