// The finish recorder's timing, ring and save hand-over.
#include "capture/brevant_gif_recorder.h"

#include <cmath>
#include <cstdio>

#include "platform/log.h"

namespace brevant {

void BrevantGIFRecorder::StartRecorder(int screenWidth, int screenHeight, float gameTime) {
  multi_perc = 1;
  const float screenAspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  const float frameAspect = static_cast<float>(width) / static_cast<float>(height);
  if (screenAspect > frameAspect) {
    multi_perc = static_cast<float>(height) / static_cast<float>(screenHeight);
    width = static_cast<int>(std::nearbyint(static_cast<float>(screenWidth) * multi_perc));
  }
  lastSnapshot = gameTime;
  recording = true;
}

void BrevantGIFRecorder::ClearMemory() {
  job_.reset();
  handedOver_ = 0;
  snapshots_.clear();
}

void BrevantGIFRecorder::Update(float gameTime, bool cameraEnabled, GifSnapshotSource& source) {
  if (recording && cameraEnabled && gameTime >= lastSnapshot + 1.0f / static_cast<float>(frameRate)) {
    lastSnapshot = gameTime;
    snapshots_.push_back(source.SnapshotCamera(width, height));
    while (snapshots_.size() > static_cast<std::size_t>(frames)) snapshots_.pop_front();
  }
  if (!job_) return;
  if (handedOver_ < snapshots_.size()) {
    job_->AddFrame(snapshots_[handedOver_++]->ReadBack());
    if (handedOver_ == snapshots_.size()) job_->EndFrames();
  }
  if (job_->Finished() && !completionLogged_) {
    completionLogged_ = true;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", static_cast<double>(gameTime - saveTime));
    Log::Info(std::string("GIF Save Finished in ") + seconds + "s ");
  }
}

bool BrevantGIFRecorder::Save(const std::filesystem::path& folder, float gameTime) {
  saveTime = gameTime;
  GifSettings settings;
  settings.paletteSize = paletteSize;
  settings.staticPalette = paletteMode == GifPaletteMode::FirstFrame;
  settings.maxSize = maxGifSize;
  job_ = GifEncodingJob::Start(settings, folder / (name + ".gif"), static_cast<int>(snapshots_.size()));
  handedOver_ = 0;
  completionLogged_ = false;
  return job_ != nullptr;
}

float BrevantGIFRecorder::SaveProgress() const { return job_ ? job_->Progress() : 0.0f; }

}  // namespace brevant
