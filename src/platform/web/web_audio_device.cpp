// Mixing ahead into Web Audio buffers.
#include "platform/web/web_audio_device.h"

#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/audio/voice_mixer.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/web/web_calls.h"

namespace brevant::web {
namespace {

// Sound queued ahead of the speakers: enough for a frame that comes late, little enough that a
// tap's sound is not heard late.
constexpr double kAheadSeconds = 0.12;
constexpr int kBufferFrames = 1024;

}  // namespace

std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
  const int rate = brevant_web_audio_open();
  if (rate <= 0) return nullptr;
  return std::unique_ptr<WebAudioDevice>(new WebAudioDevice(rate));
}

void WebAudioDevice::Advance(double seconds) {
  if (!mixer_) return;
  if (!brevant_web_audio_running()) {
    // Not started yet (no tap so far): the voices keep the game's time.
    unheardSeconds_ += seconds;
    const int frames = static_cast<int>(std::floor(unheardSeconds_ * sampleRate_));
    if (frames > 0) {
      mixer_->Advance(frames);
      unheardSeconds_ -= static_cast<double>(frames) / sampleRate_;
    }
    return;
  }
  buffer_.resize(2 * kBufferFrames);
  while (brevant_web_audio_ahead() < kAheadSeconds) {
    mixer_->Render(buffer_.data(), kBufferFrames);
    brevant_web_audio_queue(buffer_.data(), kBufferFrames);
  }
}

void StartWebAudio(Scene& scene) {
  auto device = WebAudioDevice::Open();
  if (!device) {
    Log::Warning("Audio - this browser has no Web Audio; the game plays on silent");
    return;
  }
  Log::Info("Audio - playing through Web Audio at " + std::to_string(device->sampleRate()) + " Hz");
  scene.audio().UseDevice(std::move(device));
}

}  // namespace brevant::web
