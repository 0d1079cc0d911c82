// A sound in memory: mono samples at a sample rate, shared by every source that plays it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brevant {

// A clip's samples as 16-bit steps of its own peak: half the memory of floats (the game's sounds
// are tens of megabytes of them), and steps 96 dB below the peak are finer than anything a mix
// of the game lets a player hear. A peak above 1 is kept, not clipped.
class ClipSamples {
 public:
  void Assign(const std::vector<float>& samples);
  std::size_t size() const { return pcm_.size(); }
  bool empty() const { return pcm_.empty(); }
  float operator[](std::size_t i) const { return static_cast<float>(pcm_[i]) * step_; }
  float front() const { return (*this)[0]; }
  float back() const { return (*this)[size() - 1]; }
  // The stored steps and the size of one, for a mixer that reads them directly.
  const std::int16_t* data() const { return pcm_.data(); }
  float step() const { return step_; }
  // The samples as floats, for tools and measures.
  std::vector<float> ToFloats() const;
  bool operator==(const ClipSamples&) const = default;

 private:
  std::vector<std::int16_t> pcm_;
  float step_ = 0;
};

struct AudioClip {
  std::string name;
  int frequency = 48000;  // samples a second
  ClipSamples samples;    // of a clip made later, complete only once ready()

  AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // A clip handed out before its samples exist, so a game can start before its sounds are
  // synthesised: `make` fills them once, on whichever thread first asks (a worker making clips
  // ahead of time, or a player that needs this one now).
  static std::shared_ptr<AudioClip> MakeLater(std::string name, int frequency,
                                              std::function<void(std::vector<float>&)> make);

  // The samples are in place (always, for a clip made whole).
  bool ready() const { return state_.load(std::memory_order_acquire) == kMade; }
  // Makes the samples on this thread unless another has begun to, and then waits for it.
  void AwaitSamples() const;
  // Makes the samples on this thread if no thread has begun to; false, at once, if one has.
  bool MakeSamplesUnlessBegun() const;

  int sampleCount() const {
    AwaitSamples();
    return static_cast<int>(samples.size());
  }
  // In seconds.
  float length() const {
    AwaitSamples();
    return frequency > 0 ? static_cast<float>(samples.size()) / static_cast<float>(frequency)
                         : 0.0f;
  }

 private:
  enum : int { kWaiting, kMaking, kMade };
  mutable std::atomic<int> state_{kMade};
  mutable std::function<void(std::vector<float>&)> make_;  // dropped once it has run
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace brevant
