// A scene's sound: its mixer groups and their parameters, the playing voices, and the device the
// mix goes to (a silent one that keeps time until another is given).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/voice_mixer.h"

namespace brevant {

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Playing voices carry on through the new device; null gives the silent device back.
  void UseDevice(std::unique_ptr<AudioDevice> device);
  AudioDevice& device() { return *device_; }
  VoiceMixer& voices() { return voices_; }

  MixerGroupId AddGroup(std::string name, MixerGroupId parent = kMasterGroup,
                        std::string volumeParameter = "");
  MixerGroupId FindGroup(std::string_view name) const { return groups_.FindGroup(name); }
  const AudioMixer& groups() const { return groups_; }
  // A named decibel parameter of the mixer ("volMusic"); false for one no group exposes.
  bool SetFloat(std::string_view parameter, float decibels);
  bool GetFloat(std::string_view parameter, float& decibels) const;

  // Silences everything at once (the voices keep playing, unheard) or lets it be heard again.
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

  // The game in the background: no voice moves on (music and effects hold their place and are
  // not heard) until it comes back.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // One scene frame: the device moves on by its unscaled time and ended voices are let go.
  // Nothing moves on while paused.
  void Advance(double seconds);

 private:
  AudioMixer groups_;
  VoiceMixer voices_;
  // Declared after the voices: a sound card stops pulling before the voices go.
  std::unique_ptr<AudioDevice> device_;
  bool muted_ = false;
  bool paused_ = false;
};

}  // namespace brevant
