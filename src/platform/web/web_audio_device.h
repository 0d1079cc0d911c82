// The sound card of the browser: Web Audio. Browsers start it silent until the player's first
// tap or key; until then the voices move on unheard. Without threads, each frame mixes what the
// next moments need and queues it ahead of what is playing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace brevant {
class Scene;
}

namespace brevant::web {

class WebAudioDevice : public AudioDevice {
 public:
  // Null when the browser has no Web Audio.
  static std::unique_ptr<WebAudioDevice> Open();

  std::string_view name() const override { return "Web Audio"; }
  int sampleRate() const override { return sampleRate_; }
  void Attach(VoiceMixer& mixer) override { mixer_ = &mixer; }
  void Advance(double seconds) override;

 private:
  explicit WebAudioDevice(int rate) : sampleRate_(rate) {}
  int sampleRate_;
  VoiceMixer* mixer_ = nullptr;
  double unheardSeconds_ = 0;  // time before the sound starts, not yet moved on
  std::vector<float> buffer_;
};

// Gives the scene Web Audio; without it, one log line and the game plays on silent.
void StartWebAudio(Scene& scene);

}  // namespace brevant::web
