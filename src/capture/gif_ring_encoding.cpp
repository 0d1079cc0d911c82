// Reading the recorded textures back one a frame for the encoding worker.
#include "capture/gif_ring_encoding.h"

#include "platform/render/render_backend.h"

namespace brevant {

std::unique_ptr<GifRingEncoding> GifRingEncoding::Start(
    std::vector<std::shared_ptr<RenderTexture>> textures, const GifSettings& settings,
    std::filesystem::path output, Callbacks callbacks) {
  std::erase(textures, nullptr);
  std::unique_ptr<GifEncodingJob> job =
      GifEncodingJob::Start(settings, std::move(output), static_cast<int>(textures.size()));
  if (!job) return nullptr;
  return std::make_unique<GifRingEncoding>(std::move(textures), std::move(job),
                                           std::move(callbacks));
}

GifRingEncoding::GifRingEncoding(std::vector<std::shared_ptr<RenderTexture>> textures,
                                 std::unique_ptr<GifEncodingJob> job, Callbacks callbacks)
    : textures_(std::move(textures)), job_(std::move(job)), callbacks_(std::move(callbacks)) {}

void GifRingEncoding::Step() {
  if (done_) return;
  if (next_ < textures_.size()) {
    // Moving the pointer out gives up this encoding's hold on the texture at the end of the block.
    std::shared_ptr<RenderTexture> texture = std::move(textures_[next_++]);
    RenderBackend::Current().ReadPixels(*texture);
    job_->AddFrame({texture->width, texture->height, texture->pixels, RowOrder::BottomUp});
    if (next_ == textures_.size()) job_->EndFrames();
  }
  // Read before the state: the job stores Finished before progress 1, so a 1 seen here never
  // reaches the progress callback.
  const float progress = job_->Progress();
  if (job_->State() == GifJobState::Running) {
    if (progress > reported_) {
      reported_ = progress;
      if (callbacks_.progress) callbacks_.progress(progress);
    }
    return;
  }
  // The worker has ended; whatever was not read back is of no use now.
  textures_.clear();
  // Set before the callback, so a Step or Cancel made from inside finish returns at once.
  done_ = true;
  if (callbacks_.finish) callbacks_.finish(job_->Finished());
}

void GifRingEncoding::Cancel() {
  if (done_) return;
  done_ = true;
  job_->Cancel();
  job_->Join();
  textures_.clear();
}

}  // namespace brevant
