// One encoding of recorded render textures into a GIF file, stepped once a frame on the main
// thread: each step reads one texture back and hands the copy to the worker, which owns it from
// then on; progress and the end are told through callbacks, on the main thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "capture/gif_encoding_job.h"
#include "platform/render/render_texture.h"

namespace brevant {

class GifRingEncoding {
 public:
  struct Callbacks {
    std::function<void(float)> progress;        // a new, larger progress below ready
    std::function<void(bool complete)> finish;  // once: the file is complete, or it failed
  };

  // Starts encoding `textures` (the encoding keeps them alive until each is read back) into
  // `output`. Nothing to encode without textures: null, and nothing happens.
  static std::unique_ptr<GifRingEncoding> Start(
      std::vector<std::shared_ptr<RenderTexture>> textures, const GifSettings& settings,
      std::filesystem::path output, Callbacks callbacks);

  // One frame's work: the next read-back, the progress, and the finish once the worker is done.
  void Step();
  // Stops the worker and waits for it; no file is written and no callback comes after this.
  void Cancel();
  // The finish callback has been called, or the encoding was cancelled.
  bool Done() const { return done_; }

  float Progress() const { return job_->Progress(); }
  GifJobState State() const { return job_->State(); }
  const std::filesystem::path& Output() const { return job_->Output(); }
  int TexturesHandedOver() const { return static_cast<int>(next_); }

  GifRingEncoding(std::vector<std::shared_ptr<RenderTexture>> textures,
                  std::unique_ptr<GifEncodingJob> job, Callbacks callbacks);

 private:
  std::vector<std::shared_ptr<RenderTexture>> textures_;  // released as they are read back
  std::unique_ptr<GifEncodingJob> job_;
  Callbacks callbacks_;
  std::size_t next_ = 0;
  float reported_ = 0;
  bool done_ = false;
};

}  // namespace brevant
