// One GIF encoding on its own worker thread (or, without threads, in slices between frames: one
// frame a slice): it owns its frames, reports progress, and can be cancelled; destroying it
// cancels and joins the worker. With threads, the frames waiting when it takes the next are
// encoded side by side on the cores and written in order.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "capture/frame_image.h"
#include "capture/gif_writer.h"
#include "platform/background_work.h"

namespace brevant {

enum class GifJobState { Running, Finished, Cancelled, Failed };

class GifEncodingJob {
 public:
  // Starts an encoding of `frameCount` frames into `output`. With no frames there is nothing
  // to encode: no job starts (nullptr, and a warning in the log).
  static std::unique_ptr<GifEncodingJob> Start(const GifSettings& settings,
                                               std::filesystem::path output, int frameCount);
  // The same, handing over every frame at once.
  static std::unique_ptr<GifEncodingJob> Start(const GifSettings& settings,
                                               std::filesystem::path output,
                                               std::vector<FrameImage> frames);
  ~GifEncodingJob();
  GifEncodingJob(const GifEncodingJob&) = delete;
  GifEncodingJob& operator=(const GifEncodingJob&) = delete;

  // Hands the next frame to the worker, which owns it from now on. Frames past the announced
  // count are ignored.
  void AddFrame(FrameImage frame);
  // Blocks until fewer than `most` frames wait for the worker, or the encoding has ended, so that
  // a producer faster than the encoder holds a bounded number of frames. Returns at once without
  // a worker thread (the frames are then encoded between the caller's frames).
  void WaitForRoom(std::size_t most);
  // No more frames will come: the file ends with those handed over.
  void EndFrames();
  // Stops at the next frame; no file is written. Safe from any thread, any number of times.
  void Cancel();
  // Ends the input (as EndFrames) and waits for the worker. The state is final afterwards.
  void Join();

  // 0 at the start, (index of the last encoded frame) / count while running, never ready
  // (see gif_progress.h) until the file is complete, and then 1.
  float Progress() const { return progress_.load(std::memory_order_acquire); }
  GifJobState State() const { return state_.load(std::memory_order_acquire); }
  // Finished: the file at Output() is a complete GIF.
  bool Finished() const { return State() == GifJobState::Finished; }
  int FramesWritten() const { return framesWritten_.load(std::memory_order_acquire); }
  const std::filesystem::path& Output() const { return output_; }

 private:
  struct Key {};  // only Start makes jobs

 public:
  GifEncodingJob(Key, const GifSettings& settings, std::filesystem::path output, int frameCount);

 private:
  void Run();
  // The threadless way: one step of Run a call (the start, one frame, or the end); false once the
  // state is final.
  bool Slice();
  // The steps both ways share. Begin and Encode return false when the encoding stops there.
  bool Begin();
  bool Encode(std::span<const FrameImage> frames);
  void Complete();
  // Blocks until frames, the end of the input or a cancel, and takes every frame waiting;
  // false unless it got one.
  bool NextFrames(std::vector<FrameImage>& frames);
  void End(GifJobState state);

  const GifSettings settings_;
  const std::filesystem::path output_;
  const int frameCount_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable room_;    // the worker took the frames waiting, or the encoding ended
  std::deque<FrameImage> pending_;  // handed over, not yet encoded
  int handedOver_ = 0;
  bool inputEnded_ = false;
  std::atomic<bool> cancelled_{false};

  std::atomic<float> progress_{0.0f};
  std::atomic<GifJobState> state_{GifJobState::Running};
  std::atomic<int> framesWritten_{0};
  GifWriter writer_;                     // the worker's alone once it runs
  int sliceIndex_ = -1;                  // threadless: the next frame to encode, −1 before Begin
  std::unique_ptr<FrameSlices> slices_;  // threadless: the steps waiting to run between frames
  std::thread worker_;                   // last: started once everything above exists
};

}  // namespace brevant
