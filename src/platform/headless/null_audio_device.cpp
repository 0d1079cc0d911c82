// The silent device: voices move on without a sound.
#include "platform/headless/null_audio_device.h"

#include "platform/audio/voice_mixer.h"

namespace brevant {

void NullAudioDevice::Produce(VoiceMixer& mixer, int frames) { mixer.Advance(frames); }

}  // namespace brevant
