// A small scene that records: the capture service, a recording camera that draws only when asked
// and its recorder, drawn by a test render backend that numbers its draws and counts read-backs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "capture/brevant_gif_recorder.h"
#include "capture/capture_the_gif.h"
#include "capture/gif_camera.h"
#include "persistence/test_support.h"
#include "platform/render/camera.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant::test {

// Draw n fills its texture with red 5n (green 90, blue 160), so a GIF shows which draws went in.
class NumberingBackend final : public RenderBackend {
 public:
  NumberingBackend() { Install(this); }
  ~NumberingBackend() override { Remove(this); }

  void RenderCamera(const Camera& camera) override {
    RenderTexture& t = *camera.targetTexture;
    const auto red = static_cast<std::uint8_t>((draws * 5) % 256);
    t.pixels.resize(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height) * 4);
    for (std::size_t i = 0; i + 4 <= t.pixels.size(); i += 4) {
      t.pixels[i] = red;
      t.pixels[i + 1] = 90;
      t.pixels[i + 2] = 160;
      t.pixels[i + 3] = 255;
    }
    textures.insert(&t);
    ++draws;
  }
  void ReadPixels(RenderTexture&) override { ++readBacks; }

  int draws = 0;
  int readBacks = 0;
  std::set<const RenderTexture*> textures;  // every texture drawn into
};

// The red a snapshot was drawn with, which tells its draw number.
inline int DrawNumberOf(const RenderTexture& t) { return t.pixels[0] / 5; }

struct RecordingScene {
  explicit RecordingScene(int width = 40, int height = 60) {
    scene = std::make_unique<Scene>();
    capture = scene->CreateObject("CaptureTheGIF")->AddComponent<CaptureTheGIF>();
    GameObject* cam = scene->CreateObject("GIFCamera");
    camera = cam->AddComponent<Camera>();
    camera->drawEachFrame = false;
    gifCamera = cam->AddComponent<GIFCamera>();
    gifCamera->_camera = camera;
    gifCamera->Show(false);
    recorder = scene->CreateObject("Recorder")->AddComponent<BrevantGIFRecorder>();
    recorder->gifCamera = camera;
    recorder->width = width;
    recorder->height = height;
    recorder->saveFolder = folder.path();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step(1.0f / 60.0f);
  }
  // Records for `frames` frames at 60 a second, the camera shown, then stops.
  void Record(int frames) {
    gifCamera->Show(true);
    recorder->StartRecorder(recorder->width, recorder->height,
                            static_cast<float>(scene->time().time));
    Frames(frames);
    recorder->StopRecorder();
    gifCamera->Show(false);
  }
  std::filesystem::path Gif() const { return folder / "Brevant2.gif"; }

  NumberingBackend backend;
  TempFolder folder;
  std::unique_ptr<Scene> scene;
  CaptureTheGIF* capture = nullptr;
  Camera* camera = nullptr;
  GIFCamera* gifCamera = nullptr;
  BrevantGIFRecorder* recorder = nullptr;
};

}  // namespace brevant::test
