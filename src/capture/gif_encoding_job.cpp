// The encoding worker: takes frames as they are handed over, writes the GIF in memory and puts
// the file in place only when it is complete.
#include "capture/gif_encoding_job.h"

#include <algorithm>
#include <exception>
#include <string>

#include "capture/gif_progress.h"
#include "platform/local/atomic_file.h"
#include "platform/log.h"

namespace brevant {

std::unique_ptr<GifEncodingJob> GifEncodingJob::Start(const GifSettings& settings,
                                                      std::filesystem::path output,
                                                      int frameCount) {
  if (frameCount <= 0) {
    Log::Warning("GifEncodingJob - no frames were recorded, so there is no GIF to encode");
    return nullptr;
  }
  return std::make_unique<GifEncodingJob>(Key{}, settings, std::move(output), frameCount);
}

std::unique_ptr<GifEncodingJob> GifEncodingJob::Start(const GifSettings& settings,
                                                      std::filesystem::path output,
                                                      std::vector<FrameImage> frames) {
  std::unique_ptr<GifEncodingJob> job =
      Start(settings, std::move(output), static_cast<int>(frames.size()));
  if (job) {
    for (FrameImage& frame : frames) job->AddFrame(std::move(frame));
  }
  return job;
}

GifEncodingJob::GifEncodingJob(Key, const GifSettings& settings, std::filesystem::path output,
                               int frameCount)
    : settings_(settings),
      output_(std::move(output)),
      frameCount_(frameCount),
      worker_([this] { Run(); }) {}

GifEncodingJob::~GifEncodingJob() {
  Cancel();
  if (worker_.joinable()) worker_.join();
}

void GifEncodingJob::AddFrame(FrameImage frame) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (inputEnded_ || handedOver_ >= frameCount_) return;
    ++handedOver_;
    pending_.push_back(std::move(frame));
  }
  wake_.notify_one();
}

void GifEncodingJob::EndFrames() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    inputEnded_ = true;
  }
  wake_.notify_one();
}

void GifEncodingJob::Cancel() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cancelled_.store(true, std::memory_order_release);
    pending_.clear();
  }
  wake_.notify_one();
}

void GifEncodingJob::Join() {
  EndFrames();
  if (worker_.joinable()) worker_.join();
}

bool GifEncodingJob::NextFrames(std::vector<FrameImage>& frames) {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return cancelled_.load() || inputEnded_ || !pending_.empty(); });
  if (cancelled_.load() || pending_.empty()) return false;
  frames.clear();
  for (FrameImage& frame : pending_) frames.push_back(std::move(frame));
  pending_.clear();
  return true;
}

void GifEncodingJob::End(GifJobState state) {
  {
    // Frames still waiting are of no use now; later ones are refused.
    std::lock_guard<std::mutex> lock(mutex_);
    inputEnded_ = true;
    pending_.clear();
  }
  state_.store(state, std::memory_order_release);
  if (state == GifJobState::Finished) progress_.store(1.0f, std::memory_order_release);
}

void GifEncodingJob::Run() {
  try {
    GifWriter writer;
    if (!writer.Apply(settings_)) return End(GifJobState::Failed);
    if (!writer.Start()) {
      Log::Error("GifEncodingJob - the size limit leaves no room for a GIF");
      return End(GifJobState::Failed);
    }
    // Whatever has been handed over is encoded at once, side by side: all of a tool's frames,
    // or the one or two that reached the worker while the game read back the next.
    std::vector<FrameImage> batch;
    for (int encoded = 0; encoded < frameCount_ && NextFrames(batch);) {
      int added = 0;
      try {
        added = writer.AddFrames(batch);
      } catch (const std::exception& e) {
        Log::Error(std::string("GifEncodingJob - could not add frames from ") +
                   std::to_string(encoded) + ": " + e.what());
      }
      if (added > 0) {
        encoded += added;
        // The index of the last frame written, over the count.
        const float progress = static_cast<float>(encoded - 1) / static_cast<float>(frameCount_);
        progress_.store(std::min(progress, kGifWorkingProgressCap), std::memory_order_release);
        // After the progress, so whoever sees the count also sees the progress that goes with it.
        framesWritten_.store(writer.FramesWritten(), std::memory_order_release);
      }
      // The size limit, or a fault: the file ends with the frames so far.
      if (added < static_cast<int>(batch.size())) break;
    }
    if (cancelled_.load()) return End(GifJobState::Cancelled);
    if (writer.FramesWritten() == 0) {
      Log::Error("GifEncodingJob - no frame could be written to " + output_.string());
      return End(GifJobState::Failed);
    }
    writer.Finish();
    if (cancelled_.load()) return End(GifJobState::Cancelled);
    if (!WriteFileAtomically(output_, writer.Bytes())) return End(GifJobState::Failed);
    End(GifJobState::Finished);
  } catch (const std::exception& e) {
    Log::Error(std::string("GifEncodingJob - encoding failed: ") + e.what());
    End(GifJobState::Failed);
  }
}

}  // namespace brevant
