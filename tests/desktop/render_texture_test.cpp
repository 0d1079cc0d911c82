// The GL renderer drawing into render textures, read back into their pixels (a real GL context).
#include <gtest/gtest.h>

#include "platform/desktop/desktop_window.h"
#include "platform/gles/frame_renderer.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

WindowOptions TestWindow(int width, int height) {
  WindowOptions o;
  o.title = "test";
  o.width = width;
  o.height = height;
  return o;
}

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Color PixelAt(const RenderTexture& t, int x, int yFromBottom) {
  size_t i =
      (static_cast<size_t>(yFromBottom) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) *
      4;
  return Color::FromBytes(t.pixels[i], t.pixels[i + 1], t.pixels[i + 2], t.pixels[i + 3]);
}

bool Near(Color a, Color b) {
  constexpr float tol = 3 / 255.0f;
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// A camera at the origin looking along +z at unlit quads, drawing into a 64 x 64 texture.
class RenderTextureTest : public ::testing::Test {
 protected:
  bool Open() {
    std::optional<WindowError> error;
    window = DesktopWindow::Open(TestWindow(64, 64), error);
    if (!window) {
      ADD_FAILURE() << (error ? error->message : "no window");
      return false;
    }
    std::string why;
    renderer = FrameRenderer::Create(kFont, why);
    if (!renderer) ADD_FAILURE() << why;
    GameObject* o = scene.CreateObject("Camera");
    o->transform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = {0, 0, 1};
    camera->targetTexture = std::make_shared<RenderTexture>(64, 64);
    return renderer != nullptr;
  }
  // A unit-per-side unlit quad facing the camera.
  Renderer* Quad(Vector3 position, float size, Color color, int layer = 0) {
    GameObject* o = scene.CreateObject("Quad");
    o->layer = layer;
    o->transform().SetPosition(position);
    o->transform().SetLocalScale({size, size, 1});
    auto* r = o->AddComponent<Renderer>();
    r->mesh = Mesh::Quad();
    r->sharedMaterial = MakeMaterial("Quad", color, "Unlit");
    return r;
  }

  Scene scene;
  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<FrameRenderer> renderer;
  Camera* camera = nullptr;
};

TEST_F(RenderTextureTest, PixelsComeBackBottomRowFirstWithTheBackgroundClear) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  // A red square in the upper-right quarter of the view (world +x right, +y up).
  Quad({1, 1, 0}, 2, {1, 0, 0});
  renderer->Render(scene, 64, 64);
  const RenderTexture& t = *camera->targetTexture;
  EXPECT_TRUE(Near(PixelAt(t, 48, 48), {1, 0, 0})) << "upper right";
  EXPECT_TRUE(Near(PixelAt(t, 16, 16), {0, 0, 1})) << "lower left is the background";
  EXPECT_TRUE(Near(PixelAt(t, 16, 48), {0, 0, 1})) << "upper left";
  EXPECT_TRUE(Near(PixelAt(t, 48, 16), {0, 0, 1})) << "lower right";
}

TEST_F(RenderTextureTest, CullingMaskDepthAndAlphaDecideWhatShows) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  int hidden = Layers::NameToLayer("Background");
  camera->cullingMask = kAllLayers & ~Layers::Bit(hidden);
  Quad({-1, 1, 0}, 2, {1, 1, 0}, hidden);  // upper left: on a layer the camera skips
  Quad({1, 1, 1}, 2, {1, 0, 0});           // upper right: red behind ...
  Quad({1, 1, 0}, 2, {0, 1, 0});           // ... green in front
  Quad({0, -1, 0}, 2, {1, 1, 1, 0.5f});    // lower middle: half-transparent white
  renderer->Render(scene, 64, 64);
  const RenderTexture& t = *camera->targetTexture;
  EXPECT_TRUE(Near(PixelAt(t, 16, 48), {0, 0, 1})) << "culled quad not drawn";
  EXPECT_TRUE(Near(PixelAt(t, 48, 48), {0, 1, 0})) << "nearer quad wins";
  // Half white over the blue background.
  EXPECT_TRUE(Near(PixelAt(t, 32, 16), {0.5f, 0.5f, 1})) << "blended";
}

// Pictures of one size share one depth buffer: each camera's clear starts its own depth, so a
// nearer quad wins in each picture whatever the other drew, and each keeps its own colours.
TEST_F(RenderTextureTest, PicturesOfOneSizeEachDrawWithTheirOwnDepthAndColours) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  int other = Layers::NameToLayer("Background");
  camera->cullingMask = kAllLayers & ~Layers::Bit(other);
  GameObject* o = scene.CreateObject("Second camera");
  o->transform().SetPosition({0, 0, -10});
  Camera* second = o->AddComponent<Camera>();
  second->orthographicSize = 2;
  second->backgroundColor = {0, 0, 0};
  second->cullingMask = Layers::Bit(other);
  second->depth = 1;
  second->targetTexture = std::make_shared<RenderTexture>(64, 64, RenderTexture::Unfilled{});
  Quad({1, 1, -5}, 2, {1, 1, 0}, other);  // the second picture's only quad, near the camera
  Quad({1, 1, 1}, 2, {1, 0, 0});          // the first picture: red behind ...
  Quad({1, 1, 0}, 2, {0, 1, 0});          // ... green in front
  for (int frame = 0; frame < 2; ++frame) {
    renderer->Render(scene, 64, 64);
    EXPECT_TRUE(Near(PixelAt(*camera->targetTexture, 48, 48), {0, 1, 0})) << frame;
    EXPECT_TRUE(Near(PixelAt(*camera->targetTexture, 16, 16), {0, 0, 1})) << frame;
    ASSERT_EQ(second->targetTexture->pixels.size(), 64u * 64 * 4) << "read back once drawn";
    EXPECT_TRUE(Near(PixelAt(*second->targetTexture, 48, 48), {1, 1, 0})) << frame;
    EXPECT_TRUE(Near(PixelAt(*second->targetTexture, 16, 16), {0, 0, 0})) << frame;
  }
}

// A camera that draws only when asked: the frame leaves its texture alone, Render draws it at
// once (with the scene as it is at that moment) and the pixels come back only on a read-back.
TEST_F(RenderTextureTest, ASnapshotCameraDrawsWhenAskedAndReadsBackOnRequest) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  camera->drawEachFrame = false;
  Renderer* quad = Quad({1, 1, 0}, 2, {1, 0, 0});
  renderer->Render(scene, 64, 64);
  const RenderTexture& t = *camera->targetTexture;
  EXPECT_EQ(PixelAt(t, 48, 48).a, 0.0f) << "the frame drew a camera that draws only when asked";

  camera->SetEnabled(false);  // drawn when asked, on or off
  camera->Render();
  quad->sharedMaterial->SetColor("_Color", {0, 1, 0});  // after the draw: not in the picture
  EXPECT_EQ(PixelAt(t, 48, 48).a, 0.0f) << "pixels came back before they were asked for";
  RenderBackend::Current().ReadPixels(*camera->targetTexture);
  EXPECT_TRUE(Near(PixelAt(t, 48, 48), {1, 0, 0})) << "the quad as it was when drawn";
  EXPECT_TRUE(Near(PixelAt(t, 16, 16), {0, 0, 1})) << "the background";

  // A texture never drawn into reads back as it was.
  RenderTexture fresh(8, 8);
  RenderBackend::Current().ReadPixels(fresh);
  EXPECT_EQ(fresh.pixels, std::vector<std::uint8_t>(8 * 8 * 4, 0));
}

// A canvas given a camera is drawn into that camera's picture (laid out to its size) and never over
// the screen; a raw image on the screen shows the picture as the camera drew it, upright, with
// nothing read back.
TEST_F(RenderTextureTest, ACanvasDrawsIntoItsCamerasPictureAndARawImageShowsThePicture) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  camera->drawEachFrame = false;
  camera->targetTexture = std::make_shared<RenderTexture>(32, 64);  // not the window's size
  Quad({0, 1.5f, 0}, 1, {1, 0, 0});  // a red square in the picture's upper half

  // Into the picture: a green band over its lower quarter.
  GameObject* pictureCanvas = scene.CreateObject("PictureCanvas");
  auto* canvas = pictureCanvas->AddComponent<Canvas>();
  canvas->referenceResolution = {32, 64};
  canvas->worldCamera = camera;
  pictureCanvas->AddComponent<RectTransform>();
  GameObject* band = scene.CreateObject("Band", &pictureCanvas->transform());
  auto* bandRect = band->AddComponent<RectTransform>();
  bandRect->Stretch();
  bandRect->anchorMax = {1, 0.25f};
  band->AddComponent<Image>()->color = {0, 1, 0};

  // On the screen: the picture over the window's left half.
  Camera::SetScreenSize(64, 64);
  GameObject* screenCanvas = scene.CreateObject("ScreenCanvas");
  screenCanvas->AddComponent<Canvas>()->referenceResolution = {64, 64};
  screenCanvas->AddComponent<RectTransform>();
  GameObject* shown = scene.CreateObject("Shown", &screenCanvas->transform());
  auto* shownRect = shown->AddComponent<RectTransform>();
  shownRect->Stretch();
  shownRect->anchorMax = {0.5f, 1};
  auto* raw = shown->AddComponent<RawImage>();
  raw->texture = camera->targetTexture;

  // Before the camera has drawn there is no picture to show: the window keeps its clear colour.
  renderer->Render(scene, 64, 64);
  auto screen = [&](int x, int yFromTop) {
    std::vector<std::uint8_t> rows = renderer->ReadFrameTopDown(64, 64);
    size_t i = (static_cast<size_t>(yFromTop) * 64 + static_cast<size_t>(x)) * 4;
    return Color::FromBytes(rows[i], rows[i + 1], rows[i + 2], rows[i + 3]);
  };
  const Color clear = screen(48, 32);
  EXPECT_TRUE(Near(screen(16, 60), clear)) << "a picture never drawn is shown";

  camera->Render();
  RenderBackend::Current().ReadPixels(*camera->targetTexture);
  const RenderTexture& t = *camera->targetTexture;
  EXPECT_TRUE(Near(PixelAt(t, 16, 4), {0, 1, 0})) << "the canvas's band in the picture";
  EXPECT_TRUE(Near(PixelAt(t, 16, 30), {0, 0, 1})) << "above the band, the background";
  EXPECT_TRUE(Near(PixelAt(t, 16, 52), {1, 0, 0})) << "the scene under the canvas";

  renderer->Render(scene, 64, 64);
  EXPECT_TRUE(Near(screen(16, 60), {0, 1, 0})) << "the band at the bottom of the shown picture";
  EXPECT_TRUE(Near(screen(16, 12), {1, 0, 0})) << "the red square at its top";
  EXPECT_TRUE(Near(screen(48, 60), clear)) << "the band drawn over the screen";
}

}  // namespace
}  // namespace brevant
