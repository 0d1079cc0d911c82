// A device that renders the scene's sound into memory as the frames go by, for tests and for
// listening to samples written to WAV files.
#pragma once

#include <vector>

#include "platform/audio/audio_device.h"

namespace brevant {

class OfflineAudioDevice : public FrameClockedDevice {
 public:
  explicit OfflineAudioDevice(int sampleRate = 48000) : FrameClockedDevice(sampleRate) {}
  std::string_view name() const override { return "offline"; }

  // Interleaved stereo, from the first frame rendered (or the last Clear).
  const std::vector<float>& samples() const { return samples_; }
  std::vector<float> Left() const;
  size_t frameCount() const { return samples_.size() / 2; }
  void Clear() { samples_.clear(); }

 protected:
  void Produce(VoiceMixer& mixer, int frames) override;

 private:
  std::vector<float> samples_;
};

}  // namespace brevant
