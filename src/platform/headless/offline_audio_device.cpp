// The offline device: the mix appended to memory.
#include "platform/headless/offline_audio_device.h"

#include "platform/audio/audio_measure.h"
#include "platform/audio/voice_mixer.h"

namespace brevant {

void OfflineAudioDevice::Produce(VoiceMixer& mixer, int frames) {
  size_t at = samples_.size();
  samples_.resize(at + 2 * static_cast<size_t>(frames));
  mixer.Render(samples_.data() + at, frames);
}

std::vector<float> OfflineAudioDevice::Left() const { return StereoChannel(samples_, 0); }

}  // namespace brevant
