// Snapshots, the GIF file's place and the running encodings.
#include "capture/capture_the_gif.h"

#include <system_error>

#include "platform/app_paths.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace brevant {

// Serves the scene's GIF making: it renders cameras into pooled textures, clears the place for the
// file, starts encodings and steps them from Update until they are done. One registered instance
// does this; Instance() adds it to the current scene on first need, and Awake registers it.
// `running` tells whether encodings are still in the list.
CaptureTheGIF* CaptureTheGIF::Instance() {
  if (instance_) return instance_;
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  return scene->CreateObject("CaptureTheGIF")->AddComponent<CaptureTheGIF>();
}

void CaptureTheGIF::Awake() {
  if (instance_ && instance_ != this) {
    Log::Error("there is already an instance of CaptureTheGIF");
    // The first instance stays; the duplicate leaves instance_ alone, and the check in OnDestroy
    // keeps it from unregistering the first.
    Destroy(this);
    return;
  }
  instance_ = this;
}

void CaptureTheGIF::OnDestroy() {
  // Callers may hold these encodings too, so clearing the list alone would not stop them.
  for (const std::shared_ptr<GifRingEncoding>& e : encodings_) e->Cancel();
  encodings_.clear();
  pool_.Clear();
  if (instance_ == this) {
    instance_ = nullptr;
    running = false;
  }
}

std::filesystem::path CaptureTheGIF::MakeFile(const std::filesystem::path& dirName,
                                              const std::string& name) {
  const std::filesystem::path folder =
      dirName.is_absolute() ? dirName : AppPaths::DataDir() / dirName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec)
    Log::Error("CaptureTheGIF - cannot make the folder " + folder.string() + ": " + ec.message());
  const std::filesystem::path path = folder / (name + ".gif");
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    Log::Info("Deleteing old File @: " + path.string());
    std::filesystem::remove(path, ec);
    if (ec) Log::Error("CaptureTheGIF - cannot delete " + path.string() + ": " + ec.message());
  }
  Log::Info("Creating File @: " + path.string());
  return path;
}

std::shared_ptr<RenderTexture> CaptureTheGIF::SnapshotCamera(int width, int height,
                                                             Camera& camera) {
  std::shared_ptr<RenderTexture> texture = pool_.Get(width, height);
  std::shared_ptr<RenderTexture> own = std::exchange(camera.targetTexture, texture);
  camera.Render();
  camera.targetTexture = std::move(own);
  return texture;
}

std::shared_ptr<GifRingEncoding> CaptureTheGIF::MakeGif(
    std::vector<std::shared_ptr<RenderTexture>> textures, std::filesystem::path output,
    int paletteSize, PaletteMode paletteMode, int maxGifSize, Timing timing,
    GifRingEncoding::Callbacks callbacks) {
  GifSettings settings;  // quality 10, looping for ever
  settings.delayMs = timing.frameMs;
  settings.finalDelayMs = timing.finalMs;
  settings.paletteSize = paletteSize;
  settings.staticPalette = paletteMode == PaletteMode::FirstFrame;
  settings.maxSize = maxGifSize;
  std::shared_ptr<GifRingEncoding> encoding = GifRingEncoding::Start(
      std::move(textures), settings, std::move(output), std::move(callbacks));
  if (encoding) {
    encodings_.push_back(encoding);
    running = true;
  }
  return encoding;
}

void CaptureTheGIF::Update() {
  // Stepping may finish an encoding whose callback starts another: step a copy of the list.
  const std::vector<std::shared_ptr<GifRingEncoding>> stepping = encodings_;
  for (const std::shared_ptr<GifRingEncoding>& e : stepping) e->Step();
  // Erases from the real list, so an encoding that a callback started during the loop stays for
  // the next Update unless it is already done.
  std::erase_if(encodings_, [](const std::shared_ptr<GifRingEncoding>& e) { return e->Done(); });
  running = !encodings_.empty();
}

}  // namespace brevant
