// The sound card, through SDL2: a 48 kHz stereo float device whose callback renders the
// scene's voices on SDL's audio thread.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_device.h"

namespace brevant {

class Scene;

class SdlAudioDevice : public AudioDevice {
 public:
  // Null, with `error` saying why, when no sound device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::string_view name() const override { return driver_; }
  int sampleRate() const override { return sampleRate_; }
  void Attach(VoiceMixer& mixer) override;
  void Advance(double /*seconds*/) override {}  // the card keeps its own time
  void SetPaused(bool paused) override;

 private:
  SdlAudioDevice() = default;
  static void Callback(void* self, unsigned char* stream, int bytes);

  unsigned device_ = 0;
  int sampleRate_ = 48000;
  std::string driver_;
  VoiceMixer* mixer_ = nullptr;
  bool paused_ = false;
};

// Gives the scene the sound card; without one, one log line and the game plays on silent.
// `muted` starts the sound silenced (the voices still play, unheard).
void StartDesktopAudio(Scene& scene, bool muted);

}  // namespace brevant
