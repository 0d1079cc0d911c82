// The real game binary: a window under Xvfb with a screenshot of the board, no display, bad flags.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "demo_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "support/run_process.h"
#include "xvfb_support.h"

namespace brevant {
namespace {

using testing::RunProcess;

constexpr int kWidth = 540, kHeight = 960;

struct Image {
  int width = 0, height = 0;
  std::string rgba;  // rows from the top down
  Color At(int x, int yFromTop) const {
    size_t i = (static_cast<size_t>(yFromTop) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    auto b = [&](size_t k) { return static_cast<std::uint8_t>(rgba[i + k]); };
    return Color::FromBytes(b(0), b(1), b(2), b(3));
  }
};

// Decodes a PNG with ImageMagick, as any image viewer would read it.
Image ReadPng(const std::string& file) {
  Image img;
  auto size = RunProcess({"/usr/bin/identify", "-format", "%w %h", file});
  std::istringstream(size.out) >> img.width >> img.height;
  img.rgba = RunProcess({"/usr/bin/convert", file, "-depth", "8", "rgba:-"}).out;
  return img;
}

bool Near(Color a, Color b, float tolerance = 4 / 255.0f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Color c) {
  return "(" + std::to_string(ToByte(c.r)) + ", " + std::to_string(ToByte(c.g)) + ", " +
         std::to_string(ToByte(c.b)) + ")";
}

class GameBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("brevant-desktop-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// The board camera as the demonstration sets it up, for where things should appear.
class DemoCamera {
 public:
  DemoCamera() {
    Camera::SetScreenSize(kWidth, kHeight);
    GameObject* o = scene_.CreateObject("Camera");
    o->transform().SetPosition(DemoLayout::kRigPosition + DemoLayout::kCameraOffset);
    o->transform().SetRotation(Quaternion::LookRotation(-DemoLayout::kCameraOffset));
    camera_ = o->AddComponent<Camera>();
    camera_->orthographicSize = DemoLayout::kOrthographicSize;
  }
  // The pixel (x, row from the top) where a world point appears.
  std::pair<int, int> Pixel(Vector3 world) const {
    Vector3 s = camera_->WorldToScreenPoint(world);
    return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
  }

 private:
  Scene scene_;
  Camera* camera_;
};

TEST_F(GameBinaryTest, OpensAWindowAndScreenshotsTheBoardWhereTheCameraMathsSays) {
  std::string png = (dir / "out.png").string();
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "30", "--screenshot", png,
                                          "--data-dir", (dir / "data").string()}),
                      "", testing::X11Env());
  ASSERT_EQ(r.status, 0) << r.err;
  Image img = ReadPng(png);
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  ASSERT_EQ(img.rgba.size(), static_cast<size_t>(kWidth * kHeight * 4));

  DemoCamera cam;
  // Tops face straight up and are lit fully: they show their material's own colour.
  auto [sx, sy] = cam.Pixel(DemoLayout::kStartTile);
  EXPECT_TRUE(Near(img.At(sx, sy), DemoLayout::kStartColor)) << Show(img.At(sx, sy));
  for (Vector3 cell : DemoLayout::kCubeCells) {
    auto [cx, cy] = cam.Pixel(cell + Vector3{0, 1, 0});
    EXPECT_TRUE(Near(img.At(cx, cy), DemoLayout::kCubeColor)) << "cube top at " << cell.x << "," << cell.z
                                                              << " shows " << Show(img.At(cx, cy));
    // Where the cube would be in a view mirrored across the diagonal there is only ground.
    auto [mx, my] = cam.Pixel({cell.z, 0, cell.x});
    EXPECT_TRUE(Near(img.At(mx, my), DemoLayout::kGroundColor)) << Show(img.At(mx, my));
  }
  // The background: blue towards the top, warm towards the bottom.
  Color top = img.At(4, 200), bottom = img.At(4, kHeight - 4);
  EXPECT_GT(top.b, top.r) << Show(top);
  EXPECT_GT(bottom.r, bottom.b) << Show(bottom);
  // The title line is drawn in dark text across the top of the window.
  int dark = 0;
  for (int y = 40; y < 110; ++y)
    for (int x = 100; x < 440; ++x)
      if (img.At(x, y).r < 0.35f) ++dark;
  EXPECT_GT(dark, 200);
}

TEST_F(GameBinaryTest, WithoutADisplayItSaysSoInOneLineAndExitsOne) {
  auto r = RunProcess({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                       BREVANT_GAME_PATH, "--frames", "5"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("brevant-cli play"), std::string::npos) << r.err;
}

TEST_F(GameBinaryTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  std::string png = (dir / "missing-folder" / "out.png").string();
  auto r = RunProcess(testing::UnderXvfb({BREVANT_GAME_PATH, "--frames", "2", "--screenshot", png}), "",
                      testing::X11Env());
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Screenshot: cannot write"), std::string::npos) << r.err;
}

TEST_F(GameBinaryTest, BadFlagsGiveOneErrorLineTheUsageAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frobnicate"}, {"--hole"}, {"--hole", "0"}, {"--hole", "-3"}, {"--hole", "2x"},
      {"--frames", "ten"}, {"--screenshot"}, {"--data-dir", ""}, {"extra"},
  };
  for (const auto& args : cases) {
    std::vector<std::string> argv{BREVANT_GAME_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    auto r = RunProcess(argv);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty()) << args[0];
    EXPECT_EQ(r.err.rfind("brevant: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;  // the error and the usage
    EXPECT_NE(r.err.find("usage: brevant"), std::string::npos) << r.err;
  }
  auto help = RunProcess({BREVANT_GAME_PATH, "--hole", "7", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("usage: brevant"), std::string::npos);
  EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos);
}

}  // namespace
}  // namespace brevant
