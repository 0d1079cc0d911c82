// The board camera's screen mapping and the clip-space matrices the GL renderer hands to GL.
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/clip_space.h"
#include "platform/render/mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {
namespace {

class BoardCameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Camera::SetScreenSize(540, 960); }
  void TearDown() override { Camera::SetScreenSize(540, 960); }

  // A rig at `target` with the camera hanging at `offset` and looking back at the rig.
  Camera* MakeCamera(Vector3 target, Vector3 offset, bool orthographic = true) {
    GameObject* rig = scene.CreateObject("CamMove");
    rig->transform().SetPosition(target);
    GameObject* shift = scene.CreateObject("CamShift", &rig->transform());
    shift->transform().SetLocalPosition(offset);
    GameObject* o = scene.CreateObject("Camera", &shift->transform());
    o->transform().SetRotation(Quaternion::LookRotation(-offset));
    auto* c = o->AddComponent<Camera>();
    c->orthographic = orthographic;
    c->orthographicSize = 8;
    return c;
  }

  // What GL does with a clip-space position: perspective divide, then the viewport transform.
  static Vector2 GlWindowPoint(const Matrix4x4& clipFromWorld, Vector3 world, PixelRect vp) {
    Vector3 ndc = clipFromWorld.MultiplyPoint(world);
    return {static_cast<float>(vp.x) + (ndc.x + 1) * 0.5f * static_cast<float>(vp.width),
            static_cast<float>(vp.y) + (ndc.y + 1) * 0.5f * static_cast<float>(vp.height)};
  }

  Scene scene;
};

TEST_F(BoardCameraTest, WorldXRunsUpRightAndWorldZUpLeft) {
  for (Vector3 offset : {Vector3{-6, 9, -6}, Vector3{-6, 8, -6}, Vector3{-6, 7, -6}}) {
    Camera* cam = MakeCamera({2, 0, 3}, offset);
    Vector3 origin = cam->WorldToScreenPoint({2, 0, 3});
    Vector3 alongX = cam->WorldToScreenPoint({3, 0, 3});
    Vector3 alongZ = cam->WorldToScreenPoint({2, 0, 4});
    // The rig's point sits in the middle of the screen.
    EXPECT_NEAR(origin.x, 270, 1e-3) << offset.y;
    EXPECT_NEAR(origin.y, 480, 1e-3) << offset.y;
    float xdx = alongX.x - origin.x, xdy = alongX.y - origin.y;
    float zdx = alongZ.x - origin.x, zdy = alongZ.y - origin.y;
    EXPECT_GT(xdx, 1) << "+x goes right";
    EXPECT_GT(xdy, 1) << "+x goes up";
    EXPECT_LT(zdx, -1) << "+z goes left";
    EXPECT_GT(zdy, 1) << "+z goes up";
    // Seen along the diagonal, the two axes are mirror images of each other on screen.
    EXPECT_NEAR(xdx, -zdx, 1e-3);
    EXPECT_NEAR(xdy, zdy, 1e-3);
    // Up in the world is up on the screen.
    EXPECT_GT(cam->WorldToScreenPoint({2, 1, 3}).y, origin.y);
  }
}

TEST_F(BoardCameraTest, GlClipSpaceLandsOnTheCameraScreenPoint) {
  struct Case {
    bool orthographic;
    int width, height;
    Rect viewport;
  };
  const Case cases[] = {
      {true, 540, 960, {0, 0, 1, 1}},
      {true, 1080, 1920, {0, 0, 1, 1}},
      {true, 960, 540, {0, 0, 1, 1}},
      {true, 540, 960, {0, 0, 1, 0.25f}},  // a strip along the bottom, as a palette camera has
      {false, 540, 960, {0, 0, 1, 1}},
      {false, 800, 600, {0.5f, 0.5f, 0.5f, 0.5f}},
  };
  const Vector3 points[] = {{0, 0, 0}, {3, 0, 3}, {-2, 1.5f, 4}, {6.5f, 0, -0.5f}, {1, 3, 7}};
  for (const Case& c : cases) {
    Camera::SetScreenSize(c.width, c.height);
    Camera* cam = MakeCamera({2, 0, 2}, {-6, 9, -6}, c.orthographic);
    cam->rect = c.viewport;
    Matrix4x4 clip = ClipFromWorld(*cam);
    PixelRect vp = CameraViewport(*cam, c.width, c.height);
    for (Vector3 p : points) {
      Vector3 expected = cam->WorldToScreenPoint(p);
      Vector2 gl = GlWindowPoint(clip, p, vp);
      EXPECT_NEAR(gl.x, expected.x, 0.01f)
          << c.width << "x" << c.height << " ortho " << c.orthographic;
      EXPECT_NEAR(gl.y, expected.y, 0.01f)
          << c.width << "x" << c.height << " ortho " << c.orthographic;
      // Inside the depth range GL keeps: -1 at the near plane, 1 at the far plane.
      float ndcZ = clip.MultiplyPoint(p).z;
      EXPECT_GT(ndcZ, -1);
      EXPECT_LT(ndcZ, 1);
    }
  }
}

TEST_F(BoardCameraTest, NearerPointsGetSmallerGlDepth) {
  for (bool ortho : {true, false}) {
    Camera* cam = MakeCamera({0, 0, 0}, {-6, 9, -6}, ortho);
    Matrix4x4 clip = ClipFromWorld(*cam);
    Vector3 towardsCamera = Vector3{-6, 9, -6}.Normalized();
    float near = clip.MultiplyPoint(towardsCamera * 2).z,
          far = clip.MultiplyPoint(-towardsCamera * 2).z;
    EXPECT_LT(near, far) << "orthographic " << ortho;
  }
}

// Signed area of a screen triangle: negative when it runs clockwise.
float SignedArea(Vector2 a, Vector2 b, Vector2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The drawing tells GL that front faces run clockwise (kFrontFacesClockwise) and culls the rest:
// the meshes' triangles towards the camera must run that way on screen, the others the other way.
TEST_F(BoardCameraTest, FacesTowardsTheCameraRunAsTheDrawingSaysFrontFacesRun) {
  const float front = kFrontFacesClockwise ? -1.0f : 1.0f;  // the sign of a front face's area
  Camera* cam = MakeCamera({0, 0, 0}, {-6, 9, -6});
  Matrix4x4 clip = ClipFromWorld(*cam);
  PixelRect vp = CameraViewport(*cam, 540, 960);
  Vector3 toCamera = cam->transform().position().Normalized();
  const Mesh& box = *Mesh::Box();
  int towards = 0, away = 0;
  for (size_t t = 0; t < box.indices.size(); t += 3) {
    Vector3 n = box.normals[box.indices[t]];
    Vector2 a = GlWindowPoint(clip, box.vertices[box.indices[t]], vp);
    Vector2 b = GlWindowPoint(clip, box.vertices[box.indices[t + 1]], vp);
    Vector2 c = GlWindowPoint(clip, box.vertices[box.indices[t + 2]], vp);
    float facing = Dot(n, toCamera);
    if (facing > 0.1f) {
      EXPECT_GT(front * SignedArea(a, b, c), 0) << "triangle " << t / 3 << " faces the camera";
      ++towards;
    } else if (facing < -0.1f) {
      EXPECT_LT(front * SignedArea(a, b, c), 0) << "triangle " << t / 3 << " faces away";
      ++away;
    }
  }
  // Top, -x and -z sides face this camera (two triangles each); the other three face away.
  EXPECT_EQ(towards, 6);
  EXPECT_EQ(away, 6);
  // The quad faces -z, towards a camera looking along +z.
  const Mesh& quad = *Mesh::Quad();
  Camera* straight = MakeCamera({0, 0, 0}, {0, 0, -5});
  Matrix4x4 clip2 = ClipFromWorld(*straight);
  for (size_t t = 0; t < quad.indices.size(); t += 3) {
    Vector2 a = GlWindowPoint(clip2, quad.vertices[quad.indices[t]], vp);
    Vector2 b = GlWindowPoint(clip2, quad.vertices[quad.indices[t + 1]], vp);
    Vector2 c = GlWindowPoint(clip2, quad.vertices[quad.indices[t + 2]], vp);
    EXPECT_LT(SignedArea(a, b, c), 0);
  }
}

}  // namespace
}  // namespace brevant
