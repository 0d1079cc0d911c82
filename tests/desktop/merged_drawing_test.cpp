// The renderer's short cuts against drawing every renderer as it is: static land merged into a
// few meshes without the faces the camera never sees, and nothing sent that lies off screen,
// must give the same picture (to within rounding) on the play scene, also after the land changes;
// and the sky drawn as the board camera's backdrop must look as a sky camera of its own drew it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/lm.h"
#include "flow/play_world.h"
#include "platform/app_paths.h"
#include "platform/desktop/desktop_window.h"
#include "platform/gles/frame_renderer.h"
#include "platform/log.h"
#include "platform/physics/layers.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "presentation/color_palette.h"
#include "puzzle/cm.h"
#include "puzzle/ground_piece.h"
#include "puzzle/hole.h"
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

constexpr int kWidth = 540, kHeight = 960;

struct Picture {
  std::vector<std::uint8_t> rgba;
  FrameRenderer::Stats stats;
};

// How two pictures of the same scene part: how many pixels differ by more than a rounding step,
// and by how much at most.
struct Difference {
  int largest = 0;
  int pixels = 0;
};

Difference Compare(const Picture& a, const Picture& b) {
  Difference d;
  for (size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
    int worst = 0;
    for (size_t k = 0; k < 3; ++k)
      worst = std::max(worst, std::abs(int(a.rgba[i + k]) - int(b.rgba[i + k])));
    d.largest = std::max(d.largest, worst);
    if (worst > 2) ++d.pixels;
  }
  return d;
}

class MergedDrawingTest : public ::testing::Test {
 protected:
  bool Open() {
    Log::SetEcho(false);
    std::optional<WindowError> error;
    window = DesktopWindow::Open(TestWindow(kWidth, kHeight), error);
    if (!window) {
      ADD_FAILURE() << (error ? error->message : "no window");
      return false;
    }
    std::string why;
    renderer = FrameRenderer::Create("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", why);
    if (!renderer) {
      ADD_FAILURE() << why;
      return false;
    }
    PixelSize size = window->DrawableSize();
    Camera::SetScreenSize(size.width, size.height);
    dir = std::filesystem::temp_directory_path() / ("brevant-merged-" + std::to_string(::getpid()));
    world = PlayWorld::Create({AppPaths::ContentDir(), dir, dir / "cloud"}, why);
    if (!world || !world->StartCampaignHole(10, false)) {
      ADD_FAILURE() << "no play scene: " << why;
      return false;
    }
    for (int i = 0; i < 90; ++i) world->scene().Step(1.0f / 60);  // the palette slides in
    return true;
  }
  void TearDown() override {
    world.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  Picture Draw(bool shortCuts) {
    renderer->SetDrawOptions({shortCuts, shortCuts});
    PixelSize size = window->DrawableSize();
    renderer->Render(world->scene(), size.width, size.height);
    return {renderer->ReadFrameTopDown(size.width, size.height), renderer->LastFrameStats()};
  }
  // The frame with the short cuts, which keep what they merged for an earlier frame, against
  // the frame drawn plainly (after which the merged meshes are gone, so the next call starts
  // from them as the last short-cut frame left them).
  void ExpectSamePicture(const std::string& what) {
    Picture merged = Draw(true);
    Picture plain = Draw(false);
    Draw(true);
    ASSERT_EQ(plain.rgba.size(), merged.rgba.size());
    Difference d = Compare(plain, merged);
    // Vertices placed through another product of matrices may tip an edge pixel or two the
    // other way; anything more is a different picture.
    EXPECT_LE(d.pixels, static_cast<int>(plain.rgba.size() / 4 / 5000))
        << what << ": " << d.pixels << " pixels differ, by up to " << d.largest;
    EXPECT_LT(merged.stats.meshTriangles * 2, plain.stats.meshTriangles) << what;
    EXPECT_LT(merged.stats.meshDraws * 4, plain.stats.meshDraws) << what;
  }

  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<FrameRenderer> renderer;
  std::unique_ptr<PlayWorld> world;
  std::filesystem::path dir;
};

TEST_F(MergedDrawingTest, AHoleWithItsWindowLooksTheSame) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  Draw(true);
  ExpectSamePicture("hole 10 as it opens");
  // The camera on the next hole: the window's land lies partly off screen.
  Hole* next = world->lm().FindCampaignHole(11);
  ASSERT_TRUE(next);
  world->cm().camMove->SetPosition(next->endPosition->position());
  ExpectSamePicture("the camera over hole 11's end");
}

TEST_F(MergedDrawingTest, ChangedLandIsDrawnAsItNowIs) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  Draw(true);  // merged meshes made for the land as it was
  Hole* hole = world->lm().currentHole;
  ASSERT_TRUE(hole && hole->groundPieces.size() > 8);
  std::vector<GroundPiece*>& land = hole->groundPieces;
  // Solved tiles change material and mesh, a sunk tile moves, a hidden one leaves the picture.
  for (size_t i = 0; i < land.size(); i += 3) land[i]->Complete();
  land[1]->transform().SetLocalPosition(land[1]->transform().localPosition() + Vector3{0, -1, 0});
  land[4]->gameObject().SetActive(false);
  ExpectSamePicture("solved, sunk and hidden tiles");
  // Growing and shrinking, as the completion plays it, every frame.
  for (float s : {0.8f, 0.5f, 0.2f}) {
    for (GroundPiece* g : land) g->transform().SetLocalScale(Vector3::One() * s);
    ExpectSamePicture("land at scale " + std::to_string(s));
  }
}

// The sky as it used to be drawn: a perspective camera of its own under the board camera, which
// only clears depth over it, drawing a plane one unit ahead of it that just fills a 60° view.
class SkyCameraUnderneath {
 public:
  static constexpr int kLayer = 7;
  SkyCameraUnderneath(Scene& scene, Camera& board)
      : board_(board), sky_(board.backdrop), mask_(board.cullingMask) {
    GameObject* camObject = scene.CreateObject("Sky Cam");
    camera_ = camObject->AddComponent<Camera>();
    camera_->orthographic = false;
    camera_->fieldOfView = 60;
    camera_->depth = board.depth - 1;
    camera_->cullingMask = Layers::Bit(kLayer);
    camera_->clearFlags = CameraClear::SolidColor;
    plane_ = scene.CreateObject("Sky Plane");
    plane_->layer = kLayer;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-100, 0.577f, 1}, {100, 0.577f, 1}, {-100, -0.577f, 1}, {100, -0.577f, 1}};
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    mesh->indices = {0, 1, 2, 1, 3, 2};
    auto* r = plane_->AddComponent<Renderer>();
    r->mesh = mesh;
    r->sharedMaterial = sky_;
    Use(false);
  }
  // Switches between the sky camera and the board camera's own backdrop.
  void Use(bool on) {
    camera_->gameObject().SetActive(on);
    plane_->SetActive(on);
    camera_->backgroundColor = sky_->GetColor("_FogColor");
    board_.backdrop = on ? nullptr : sky_;
    board_.clearFlags = on ? CameraClear::Depth : CameraClear::SolidColor;
    if (on) board_.cullingMask &= ~Layers::Bit(kLayer);
    else board_.cullingMask = mask_;
    sky_->SetFloat("_DoubleSided", on ? 1.0f : 0.0f);
  }

 private:
  Camera& board_;
  MaterialRef sky_;
  LayerMask mask_;
  Camera* camera_ = nullptr;
  GameObject* plane_ = nullptr;
};

TEST_F(MergedDrawingTest, TheSkyAsTheBoardCamerasBackdropLooksAsItsOwnCameraDrewIt) {
  if (!testing::HaveDisplayOrRerun() || !Open()) return;
  Camera& board = *world->lm().camera;
  ASSERT_TRUE(board.backdrop) << "the sky was not given to the board camera";
  SkyCameraUnderneath underneath(world->scene(), board);
  auto expectSameSky = [&](const std::string& what) {
    Picture backdrop = Draw(true);
    underneath.Use(true);
    Picture own = Draw(true);
    underneath.Use(false);
    Difference d = Compare(own, backdrop);
    EXPECT_LE(d.pixels, static_cast<int>(own.rgba.size() / 4 / 5000))
        << what << ": " << d.pixels << " pixels differ, by up to " << d.largest;
    // One draw in place of the sky camera's plane, no more.
    EXPECT_EQ(backdrop.stats.meshDraws, own.stats.meshDraws) << what;
    return backdrop;
  };
  Picture dusk = expectSameSky("the first theme");
  // A pixel of open sky, left of the board, is the gradient at its height.
  const int x = 10, y = 720;
  const Color top = board.backdrop->GetColor("_Color"),
              bottom = board.backdrop->GetColor("_FogColor");
  const float up = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(kHeight);
  const size_t at = (static_cast<size_t>(y) * kWidth + x) * 4;
  const float expected[3] = {bottom.r + (top.r - bottom.r) * up, bottom.g + (top.g - bottom.g) * up,
                             bottom.b + (top.b - bottom.b) * up};
  for (size_t k = 0; k < 3; ++k)
    EXPECT_NEAR(dusk.rgba[at + k], expected[k] * 255, 2.5) << "channel " << k;

  // Half way through a theme's fade the sky still matches.
  ColorPalette::inst->SetTheme(7);
  for (int i = 0; i < 15; ++i) world->scene().Step(1.0f / 60);
  Picture fading = expectSameSky("half way into another theme");
  EXPECT_GT(std::abs(int(fading.rgba[at]) - int(dusk.rgba[at])) +
                std::abs(int(fading.rgba[at + 2]) - int(dusk.rgba[at + 2])),
            10)
      << "the sky did not change with the theme";
}

}  // namespace
}  // namespace brevant
