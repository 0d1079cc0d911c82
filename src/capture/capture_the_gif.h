// The capture service, one per scene: camera snapshots into pooled render textures, the GIF
// file's place, and the encodings it steps every frame until their files are written. Its
// encodings end with it: destroying it (scene teardown, quitting) stops and joins their workers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "capture/gif_ring_encoding.h"
#include "capture/render_texture_pool.h"
#include "platform/scene/component.h"

namespace brevant {

class Camera;

// The colour tables of a GIF: a new one for every frame, or the first frame's for all.
enum class GifPaletteMode { EveryFrame = 0, FirstFrame = 1 };

class CaptureTheGIF : public ComponentOf<CaptureTheGIF> {
 public:
  using PaletteMode = GifPaletteMode;

  // The scene's service, made on an object "CaptureTheGIF" in the current scene on first use;
  // null when there is no scene.
  static CaptureTheGIF* Instance();
  // The service if there is one, never making one (for letting go of textures at teardown).
  static CaptureTheGIF* Existing() { return instance_; }
  // Whether an encoding is running.
  static inline bool running = false;

  // Where a GIF called `name` goes: `dirName` (under the data folder unless absolute) / name.gif.
  // The folder is made when missing and an old file there is deleted, so a file found at the
  // path is always the latest encoding's, written whole when it finished.
  static std::filesystem::path MakeFile(const std::filesystem::path& dirName,
                                        const std::string& name);

  // Draws `camera` into a temporary texture of the size (with depth), its own target restored
  // after. Give it back with ReleaseTemporary when done.
  std::shared_ptr<RenderTexture> SnapshotCamera(int width, int height, Camera& camera);
  void ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    pool_.Release(std::move(texture));
  }

  // How a GIF plays: each frame's delay and the last frame's (the finish held).
  struct Timing {
    int frameMs = 30;
    int finalMs = -1;  // below 0: the same as the others
  };
  // Starts encoding the textures, in order, into `output`; stepped from now on by this service.
  // The returned encoding can be watched and cancelled. Null when there is nothing to encode.
  std::shared_ptr<GifRingEncoding> MakeGif(std::vector<std::shared_ptr<RenderTexture>> textures,
                                           std::filesystem::path output, int paletteSize,
                                           PaletteMode paletteMode, int maxGifSize, Timing timing,
                                           GifRingEncoding::Callbacks callbacks);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline CaptureTheGIF* instance_ = nullptr;
  std::vector<std::shared_ptr<GifRingEncoding>> encodings_;
  RenderTexturePool pool_;
};

}  // namespace brevant
