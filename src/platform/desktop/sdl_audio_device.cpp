// Opening, feeding and closing the SDL sound device.
#include "platform/desktop/sdl_audio_device.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <SDL.h>

#include "platform/audio/audio_system.h"
#include "platform/log.h"
#include "platform/scene/scene.h"

namespace brevant {

namespace {

// Whether the machine has a playback card at all. Without one, the drivers that talk to cards
// (ALSA, and sndio and OSS on top of it) can only fail, filling the terminal with their
// libraries' own complaints; only a sound server (PulseAudio, PipeWire, JACK) can still play.
bool HaveAlsaCard() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
  }
  return false;
}

// Whether a PipeWire server's socket is there. PipeWire's client library comes with programs that
// only may use it (a browser, say): without a server it fails, complaining on standard error.
bool PipeWireServerRunning() {
  const char* folder = std::getenv("PIPEWIRE_RUNTIME_DIR");
  if (!folder || !*folder) folder = std::getenv("XDG_RUNTIME_DIR");
  if (!folder || !*folder) return false;
  const char* remote = std::getenv("PIPEWIRE_REMOTE");
  std::error_code ec;
  return std::filesystem::exists(
      std::filesystem::path(folder) / (remote && *remote ? remote : "pipewire-0"), ec);
}

// Starts SDL audio on the first driver that works: the one the user named in SDL_AUDIODRIVER, or
// else each of SDL's drivers in its own order, leaving out the ones that only work on demand
// (disk, dummy), PipeWire without its server and, when there is no card, the ones that need one.
bool StartAudioDriver(std::string& error) {
  const char* named = std::getenv("SDL_AUDIODRIVER");
  if (named && *named) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
    error = SDL_GetError();
    return false;
  }
  bool card = HaveAlsaCard();
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    std::string_view driver = SDL_GetAudioDriver(i);
    bool needsCard = driver == "alsa" || driver == "sndio" || driver == "dsp";
    if (driver == "disk" || driver == "dummy" || (needsCard && !card)) continue;
    if (driver == "pipewire" && !PipeWireServerRunning()) continue;
    if (SDL_AudioInit(std::string(driver).c_str()) == 0) return true;
  }
  error = card ? SDL_GetError() : "no sound card, and no PulseAudio or PipeWire server";
  return false;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
  if (!StartAudioDriver(error)) return nullptr;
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
    SDL_AudioQuit();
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
  SDL_AudioQuit();
}

void SdlAudioDevice::Attach(VoiceMixer& mixer) {
  SDL_LockAudioDevice(device_);
  mixer_ = &mixer;
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
}

void SdlAudioDevice::SetPaused(bool paused) {
  paused_ = paused;
  if (mixer_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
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
