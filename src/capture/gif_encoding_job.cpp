// The encoding worker: takes frames as they are handed over, writes the GIF in memory and puts
// the file in place only when it is complete; on a thread, or in frame slices without threads.
#include "capture/gif_encoding_job.h"

#include <algorithm>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "capture/gif_progress.h"
#include "platform/background_work.h"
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
    : settings_(settings), output_(std::move(output)), frameCount_(frameCount) {
  // Without threads the frames are encoded on the main thread, one a slice between frames: a
  // frame takes a few milliseconds, the whole GIF far longer than a frame may.
  if (BackgroundThreads()) worker_ = std::thread([this] { Run(); });
  else slices_ = std::make_unique<FrameSlices>([this] { return Slice(); });
}

GifEncodingJob::~GifEncodingJob() {
  // Cancelling first wakes a worker that is waiting for a frame; a join alone could block forever.
  Cancel();
  if (worker_.joinable()) worker_.join();
}

void GifEncodingJob::AddFrame(FrameImage frame) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // handedOver_ counts the frames accepted so far, not those in the queue: with a frameCount_ of
    // 3, a fourth is dropped even when the first three have already been taken.
    if (inputEnded_ || handedOver_ >= frameCount_) return;
    ++handedOver_;
    pending_.push_back(std::move(frame));
  }
  wake_.notify_one();
}

void GifEncodingJob::WaitForRoom(std::size_t most) {
  if (!worker_.joinable()) return;
  std::unique_lock<std::mutex> lock(mutex_);
  room_.wait(lock, [&] {
    return pending_.size() < most || inputEnded_ || cancelled_.load() ||
           state_.load() != GifJobState::Running;
  });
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
  room_.notify_all();
}

void GifEncodingJob::Join() {
  EndFrames();
  if (worker_.joinable()) worker_.join();
  if (slices_) slices_->Finish();
}

bool GifEncodingJob::NextFrames(std::vector<FrameImage>& frames) {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [this] { return cancelled_.load() || inputEnded_ || !pending_.empty(); });
  if (cancelled_.load() || pending_.empty()) return false;
  frames.clear();
  for (FrameImage& frame : pending_) frames.push_back(std::move(frame));
  pending_.clear();
  lock.unlock();
  room_.notify_all();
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
  room_.notify_all();
}

bool GifEncodingJob::Begin() {
  if (!writer_.Apply(settings_)) {
    End(GifJobState::Failed);
    return false;
  }
  if (!writer_.Start()) {
    Log::Error("GifEncodingJob - the size limit leaves no room for a GIF");
    End(GifJobState::Failed);
    return false;
  }
  return true;
}

bool GifEncodingJob::Encode(std::span<const FrameImage> frames) {
  const int before = writer_.FramesWritten();
  int added = 0;
  try {
    added = writer_.AddFrames(frames);
  } catch (const std::bad_alloc&) {
    Log::Error("GifEncodingJob - ran out of memory encoding frames from " + std::to_string(before) +
               " of " + output_.string());
  } catch (const std::exception& e) {
    Log::Error(std::string("GifEncodingJob - could not add frames from ") + std::to_string(before) +
               ": " + e.what());
  }
  if (added > 0) {
    // The index of the last frame written, over the count.
    const float progress = static_cast<float>(before + added - 1) / static_cast<float>(frameCount_);
    progress_.store(std::min(progress, kGifWorkingProgressCap), std::memory_order_release);
    // After the progress, so whoever sees the count also sees the progress that goes with it.
    framesWritten_.store(writer_.FramesWritten(), std::memory_order_release);
  }
  // The size limit, or a fault: the file ends with the frames so far.
  return added == static_cast<int>(frames.size());
}

void GifEncodingJob::Complete() {
  if (cancelled_.load()) return End(GifJobState::Cancelled);
  if (writer_.FramesWritten() == 0) {
    Log::Error("GifEncodingJob - no frame could be written to " + output_.string());
    return End(GifJobState::Failed);
  }
  writer_.Finish();
  if (cancelled_.load()) return End(GifJobState::Cancelled);
  if (!WriteFileAtomically(output_, writer_.Bytes())) return End(GifJobState::Failed);
  End(GifJobState::Finished);
}

void GifEncodingJob::Run() {
  try {
    if (!Begin()) return;
    // Whatever has been handed over is encoded at once, side by side: all of a tool's frames,
    // or the one or two that reached the worker while the game read back the next.
    std::vector<FrameImage> batch;
    while (writer_.FramesWritten() < frameCount_ && NextFrames(batch)) {
      if (!Encode(batch)) break;
    }
    Complete();
  } catch (const std::bad_alloc&) {
    Log::Error("GifEncodingJob - ran out of memory encoding " + output_.string());
    End(GifJobState::Failed);
  } catch (const std::exception& e) {
    Log::Error(std::string("GifEncodingJob - encoding failed: ") + e.what());
    End(GifJobState::Failed);
  }
}

bool GifEncodingJob::Slice() {
  try {
    if (sliceIndex_ < 0) {
      sliceIndex_ = 0;
      return Begin();
    }
    if (cancelled_.load()) {
      End(GifJobState::Cancelled);
      return false;
    }
    std::optional<FrameImage> frame;
    if (sliceIndex_ < frameCount_) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (pending_.empty() && !inputEnded_) return true;  // waits for the next frame
      if (!pending_.empty()) {
        frame = std::move(pending_.front());
        pending_.pop_front();
      }
    }
    if (frame && Encode(std::span<const FrameImage>(&*frame, 1))) {
      ++sliceIndex_;
      return true;
    }
    Complete();
  } catch (const std::bad_alloc&) {
    Log::Error("GifEncodingJob - ran out of memory encoding " + output_.string());
    End(GifJobState::Failed);
  } catch (const std::exception& e) {
    Log::Error(std::string("GifEncodingJob - encoding failed: ") + e.what());
    End(GifJobState::Failed);
  }
  return false;
}

}  // namespace brevant
