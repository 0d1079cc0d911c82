// The silent device of headless runs: voices still move on with the scene's clock and end when
// their clips do, so what is "playing" is the same as with a sound card.
#pragma once

#include "platform/audio/audio_device.h"

namespace brevant {

class NullAudioDevice : public FrameClockedDevice {
 public:
  explicit NullAudioDevice(int sampleRate = 48000) : FrameClockedDevice(sampleRate) {}
  std::string_view name() const override { return "null"; }

 protected:
  void Produce(VoiceMixer& mixer, int frames) override;
};

}  // namespace brevant
