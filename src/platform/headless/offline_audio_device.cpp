// The offline device: the mix appended to memory.
#include "platform/headless/offline_audio_device.h"

#include "platform/audio/voice_mixer.h"

namespace brevant {

void OfflineAudioDevice::Produce(VoiceMixer& mixer, int frames) {
  size_t at = samples_.size();
  samples_.resize(at + 2 * static_cast<size_t>(frames));
  mixer.Render(samples_.data() + at, frames);
}

std::vector<float> OfflineAudioDevice::Channel(int c) const {
  std::vector<float> out;
  out.reserve(frameCount());
  for (size_t i = static_cast<size_t>(c); i < samples_.size(); i += 2) out.push_back(samples_[i]);
  return out;
}

}  // namespace brevant
