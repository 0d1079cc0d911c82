// Opening, feeding and closing the SDL sound device.
#include "platform/desktop/sdl_audio_device.h"

#include <SDL.h>

#include "platform/audio/audio_system.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace brevant {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlAudioDevice> d(new SdlAudioDevice());
  SDL_AudioSpec want{};
  want.freq = 48000;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 11 ms a buffer
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = d.get();
  SDL_AudioSpec have{};
  // SDL converts to whatever the card takes, except the rate, which the mixer follows.
  d->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (d->device_ == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  d->sampleRate_ = have.freq;
  const char* driver = SDL_GetCurrentAudioDriver();
  d->driver_ = driver ? driver : "sdl";
  return d;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a callback in progress
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Attach(VoiceMixer& mixer) {
  SDL_LockAudioDevice(device_);
  mixer_ = &mixer;
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
  auto* d = static_cast<SdlAudioDevice*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  int frames = bytes / static_cast<int>(2 * sizeof(float));
  if (!d->mixer_) {
    SDL_memset(stream, 0, static_cast<size_t>(bytes));
    return;
  }
  d->mixer_->Render(out, frames);
}

void StartDesktopAudio(Scene& scene, bool muted) {
  std::string error;
  auto device = SdlAudioDevice::Open(error);
  if (device) {
    Log::Info("Audio - playing through the " + std::string(device->name()) + " driver at " +
              std::to_string(device->sampleRate()) + " Hz");
    scene.audio().UseDevice(std::move(device));
  } else {
    Log::Warning("Audio - no sound device (" + error + "); the game plays on silent");
  }
  scene.audio().SetMuted(muted);
}

}  // namespace brevant
