// A scene component that plays clips through its scene's mixer: a clip with volume, pitch, pan,
// loop, start position and group, plus one-shots layered over it. A source stops when it is
// disabled or destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/voice_mixer.h"
#include "platform/scene/component.h"

namespace brevant {

class AudioSource;

// A reference to a source that turns empty once the source is destroyed, for lists that outlive
// the sources they hold.
class AudioSourceRef {
 public:
  AudioSourceRef() = default;
  AudioSource* get() const;
  AudioSource* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  friend class AudioSource;
  explicit AudioSourceRef(std::shared_ptr<AudioSource*> link) : link_(std::move(link)) {}
  std::shared_ptr<AudioSource*> link_;
};

class AudioSource : public ComponentOf<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  AudioSourceRef Ref() const { return AudioSourceRef(link_); }

  // Changing the clip stops what is playing.
  void SetClip(AudioClipRef clip);
  const AudioClipRef& clip() const { return clip_; }
  void SetVolume(float volume);  // kept within 0 … 1
  float volume() const { return settings_.volume; }
  void SetPitch(float pitch);
  float pitch() const { return settings_.pitch; }
  void SetPan(float pan);
  float pan() const { return settings_.pan; }
  void SetLoop(bool loop);
  bool loop() const { return settings_.loop; }
  void SetOutputGroup(MixerGroupId group);
  MixerGroupId outputGroup() const { return settings_.group; }
  // Seconds into the clip: where the next Play starts; while playing, where it is now.
  void SetTime(float seconds);
  float time() const;

  // Plays the clip from `time`, restarting it if it is playing.
  void Play();
  void Stop();
  // Plays `clip` once over whatever the source plays, at the source's volume × `volumeScale`.
  void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1);
  bool isPlaying() const;

  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId voice;
    float volumeScale;
  };
  VoiceMixer* Voices() const;
  void PushSettings();

  AudioClipRef clip_;
  VoiceSettings settings_;
  float startTime_ = 0;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
  std::shared_ptr<AudioSource*> link_;
};

}  // namespace brevant
