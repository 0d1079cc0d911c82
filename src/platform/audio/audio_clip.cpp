// Clips whose samples are made on first need: who makes them, and waiting for them.
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

namespace brevant {

void ClipSamples::Assign(const std::vector<float>& samples) {
  float peak = 0;
  for (float x : samples) peak = std::max(peak, std::fabs(x));
  step_ = peak / 32767.0f;
  pcm_.resize(samples.size());
  const float perStep = peak > 0 ? 1.0f / step_ : 0.0f;
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm_[i] =
        static_cast<std::int16_t>(std::clamp(std::lround(samples[i] * perStep), -32767L, 32767L));
  pcm_.shrink_to_fit();
}

std::vector<float> ClipSamples::ToFloats() const {
  std::vector<float> out(pcm_.size());
  for (std::size_t i = 0; i < pcm_.size(); ++i) out[i] = (*this)[i];
  return out;
}

std::shared_ptr<AudioClip> AudioClip::MakeLater(std::string name, int frequency,
                                                std::function<void(std::vector<float>&)> make) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->frequency = frequency;
  clip->make_ = std::move(make);
  clip->state_.store(kWaiting, std::memory_order_relaxed);
  return clip;
}

bool AudioClip::MakeSamplesUnlessBegun() const {
  int expected = kWaiting;
  if (!state_.compare_exchange_strong(expected, kMaking, std::memory_order_acquire)) return false;
  // Only the thread that won the exchange above writes the samples, and nobody reads them until
  // the release below. Every clip is made as a whole object (make_shared), never as a const
  // one, so writing through this const view is sound.
  std::vector<float> made;
  make_(made);
  const_cast<ClipSamples&>(samples).Assign(made);
  make_ = nullptr;
  state_.store(kMade, std::memory_order_release);
  state_.notify_all();
  return true;
}

void AudioClip::AwaitSamples() const {
  if (ready() || MakeSamplesUnlessBegun()) return;
  for (int s = state_.load(std::memory_order_acquire); s != kMade;
       s = state_.load(std::memory_order_acquire))
    state_.wait(s, std::memory_order_acquire);
}

}  // namespace brevant
