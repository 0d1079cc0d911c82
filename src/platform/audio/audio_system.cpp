// A scene's sound: groups, voices and the device.
#include "platform/audio/audio_system.h"

#include "platform/headless/null_audio_device.h"

namespace brevant {

// Joins the groups, the voices and the device that takes their mix. A device is in place from
// construction on, so the other methods use it unchecked. Volume changes go to groups_ first and
// then reach voices_ as a fresh list of gains.
AudioSystem::AudioSystem() { UseDevice(nullptr); }

AudioSystem::~AudioSystem() { device_.reset(); }

void AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  device_.reset();  // the old one stops pulling first
  if (!device) device = std::make_unique<NullAudioDevice>();
  voices_.SetOutputRate(device->sampleRate());
  device_ = std::move(device);
  device_->Attach(voices_);
  device_->SetPaused(paused_);
}

void AudioSystem::SetPaused(bool paused) {
  paused_ = paused;
  device_->SetPaused(paused);
}

MixerGroupId AudioSystem::AddGroup(std::string name, MixerGroupId parent,
                                   std::string volumeParameter) {
  MixerGroupId id = groups_.AddGroup(std::move(name), parent, std::move(volumeParameter));
  voices_.SetGroupGains(groups_.LinearGains());
  return id;
}

bool AudioSystem::SetFloat(std::string_view parameter, float decibels) {
  if (!groups_.SetFloat(parameter, decibels)) return false;
  voices_.SetGroupGains(groups_.LinearGains());
  return true;
}

bool AudioSystem::GetFloat(std::string_view parameter, float& decibels) const {
  return groups_.GetFloat(parameter, decibels);
}

void AudioSystem::SetMuted(bool muted) {
  muted_ = muted;
  // Separate from the group volumes, which therefore return unchanged on unmuting.
  voices_.SetMasterGain(muted ? 0.0f : 1.0f);
}

void AudioSystem::Advance(double seconds) {
  if (!paused_) device_->Advance(seconds);
  voices_.Reap();
}

}  // namespace brevant
